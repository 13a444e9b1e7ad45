#!/usr/bin/env bash
# Builds the fuzz targets with clang in build-fuzz/ and runs each for a bounded time
# (OHMARA_FUZZ_SECONDS, 30 by default) under the address and undefined-behaviour sanitizers:
# the support-file readers seeded from the files the build generates from content/, the
# homevolt.cfg reader, the template formatter and the terminal input decoder from small seeds.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${OHMARA_FUZZ_SECONDS:-30}"

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target ohmara_resource_files -j "$(nproc)" >/dev/null
cmake -S . -B build-fuzz -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DOHMARA_FUZZ=ON -DOHMARA_BUILD_TESTS=OFF >/dev/null
cmake --build build-fuzz --target screen_definition_fuzzer help_file_fuzzer address_config_fuzzer \
  template_fuzzer terminal_input_fuzzer job_document_fuzzer -j "$(nproc)" >/dev/null

# Seeds: the generated files behind the first byte, which picks the reader and the entry.
api=build/resources/HOMEVOLT.API
hlp=build/resources/HOMEVOLT.HLP
rm -rf build-fuzz/seeds
for kind in api hlp cfg template input; do mkdir -p "build-fuzz/seeds/$kind" "build-fuzz/corpus/$kind"; done
seed() { printf "\\$(printf %03o "$2")" | cat - "$3" >"build-fuzz/seeds/$1/$4"; }
# Reader r (form, bar, menu, colour set, word) and number n: byte (n + 1) x 5 + r.
seed api 11 "$api" menu-bar-1
seed api 13 "$api" colour-set-1
seed api 23 "$api" colour-set-3
seed api 10 "$api" form-1
seed hlp 1 "$hlp" screen-0
seed hlp 2 "$hlp" screen-1
# Screen 0 alone, as separate-files mode stores it.
position=$(od -An -tu4 -j82 -N4 "$hlp" | tr -d ' ')
tail -c "+$position" "$hlp" >build-fuzz/0.BKI
seed hlp 7 build-fuzz/0.BKI screen-file

# A sound homevolt.cfg and a short one; templates with every field kind and the values behind
# a count byte (kinds: 0 text, 1 int16, 2 int32, 3 float, 4 double, 5 currency); key bytes,
# an Escape sequence, a mouse report and a resize.
line='"Jane Doe                           "'
printf '%s,%s,%s,%s,%s,%s,%s,%s,%s\r\n' "$line" "$line" "$line" "$line" "$line" "$line" \
  "$line" "$line" "$line" >build-fuzz/seeds/cfg/sound
printf '"short","two"\r\n' >build-fuzz/seeds/cfg/short
printf '\003\000\004Oven\004\000\000\000\000\000\000\360\077\005\020\047\000\000\000\000\000\000\\  \\ ###,###.## $$#.##' \
  >build-fuzz/seeds/template/kinds
printf '\002\001\071\005\002\003\000\000\000\000\000\000\000!  & **#,##0.0# ^^^^' >build-fuzz/seeds/template/marks
printf 'ab\033x\033[99~z\361\001\011\362\001\000\000\000\004\005\012\363\014\032' >build-fuzz/seeds/input/keys

run() {
  local fuzzer=$1 kind=$2
  echo "Fuzzing $fuzzer for ${seconds}s"
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    "build-fuzz/fuzz/$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 "build-fuzz/corpus/$kind" "build-fuzz/seeds/$kind" 2>"build-fuzz/$fuzzer.log" ||
    {
      tail -n 60 "build-fuzz/$fuzzer.log"
      exit 1
    }
  grep -E '^stat::number_of_executed_units' "build-fuzz/$fuzzer.log"
}
run screen_definition_fuzzer api
run help_file_fuzzer hlp
run address_config_fuzzer cfg
run template_fuzzer template
run terminal_input_fuzzer input
# The batch document reader, seeded with a job of every worksheet (first byte: the kind).
mkdir -p build-fuzz/seeds/job build-fuzz/corpus/job
printf '\004{"format":"ohmara-job/1","address":{"project":"A"},"demand":{"squareFeet":2000,"motors":[{"amps":1.5}]},"singleRate":{"rows":[{"unitName":"X","amps":10}]},"dualRate":{"rateACents":9.5},"circuits":{"descriptions":["Range"]}}' \
  >build-fuzz/seeds/job/job
run job_document_fuzzer job
