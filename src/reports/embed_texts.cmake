# Turns text files into a C++ source of std::string_view constants, so the program carries the
# texts in itself. Run with -DOUTPUT=file.cpp -DHEADER=include/path.h -DINPUTS=a.txt,b.txt
# (commas, not semicolons, so the list survives the custom command). "some-form.txt" becomes
# kSomeFormText.
string(REPLACE "," ";" inputs "${INPUTS}")
set(body "")
foreach(input IN LISTS inputs)
  get_filename_component(stem "${input}" NAME_WE)
  string(REPLACE "-" ";" words "${stem}")
  set(name "k")
  foreach(word IN LISTS words)
    string(SUBSTRING "${word}" 0 1 first)
    string(SUBSTRING "${word}" 1 -1 rest)
    string(TOUPPER "${first}" first)
    string(APPEND name "${first}${rest}")
  endforeach()
  string(APPEND name "Text")
  file(READ "${input}" hex HEX)
  string(LENGTH "${hex}" digits)
  math(EXPR size "${digits} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
  string(APPEND body "namespace {\nconstexpr char ${name}Bytes[] = {${bytes}'\\0'};\n}  // namespace\n"
         "const std::string_view ${name}(${name}Bytes, ${size});\n\n")
endforeach()
file(WRITE "${OUTPUT}.tmp" "// Generated from the texts in content/; edit those, not this file.\n"
     "#include \"${HEADER}\"\n\nnamespace ohmara {\n\n${body}}  // namespace ohmara\n")
# Keep the old file when nothing changed, so the library is not rebuilt for nothing.
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
