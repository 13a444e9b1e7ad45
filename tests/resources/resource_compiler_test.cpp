#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "content_compiler.h"
#include "records/address_record.h"
#include "resource_test_files.h"
#include "resources/help_file_writer.h"
#include "resources/screen_definition_file.h"
#include "source_text.h"

namespace ohmara {
namespace {

const std::filesystem::path kContent =
    std::filesystem::path(OHMARA_TEST_DATA).parent_path().parent_path() / "content";
constexpr std::string_view kApi = "HOMEVOLT.API";
constexpr std::string_view kHlp = "HOMEVOLT.HLP";

TEST(ResourceCompiler, ContentReadsBackAsCompiled) {
  CompiledContent content = CompileContent(kContent);
  std::string api = EncodeScreenDefinitionFile(content.definitions);
  std::string hlp = EncodeHelpFile(content.screens);
  const ScreenDefinitions& d = content.definitions;
  for (const auto& [n, form] : d.forms) EXPECT_EQ(ReadFormEntry(api, kApi, n).entry, form);
  for (const auto& [n, bar] : d.menuBars) EXPECT_EQ(ReadMenuBarEntry(api, kApi, n).entry, bar);
  for (const auto& [n, menu] : d.menus) EXPECT_EQ(ReadMenuEntry(api, kApi, n).entry, menu);
  for (const auto& [n, set] : d.colourSets) {
    EXPECT_EQ(ReadColourSetEntry(api, kApi, n).entry, set);
  }
  for (const auto& [n, screen] : content.screens) {
    EXPECT_EQ(ReadHelpFileScreen(hlp, kHlp, n), screen);
  }

  // What the build placed in its tree is this content, compiled.
  const std::filesystem::path built = std::filesystem::path(OHMARA_BUILD_DIR) / "resources";
  EXPECT_EQ(testing::ReadBytes(built / "HOMEVOLT.API"), api);
  EXPECT_EQ(testing::ReadBytes(built / "HOMEVOLT.HLP"), hlp);
}

TEST(ResourceCompiler, MainMenuBarGivesTheCommandCodes) {
  std::string api = EncodeScreenDefinitionFile(CompileContent(kContent).definitions);
  Loaded<MenuBar> bar = ReadMenuBarEntry(api, kApi, 1);
  ASSERT_EQ(bar.status, LoadStatus::Ok);
  std::vector<int> codes;
  for (std::size_t m = 0; m < bar.entry.menus.size(); ++m) {
    const Menu& menu = bar.entry.menus[m];
    EXPECT_LE(menu.items.size(), 8u);
    for (std::size_t i = 1; i < menu.items.size(); ++i) {
      if (menu.items[i].state == static_cast<unsigned char>(MenuItemState::Selectable)) {
        codes.push_back(static_cast<int>((m + 1) * 100 + i));
      }
    }
  }
  EXPECT_EQ(codes, (std::vector<int>{101, 102, 103, 201, 202, 203, 204, 301, 302, 401, 402, 403,
                                     404, 501, 502}));
  EXPECT_EQ(ReadColourSetEntry(api, kApi, 1).status, LoadStatus::Ok);
  EXPECT_EQ(ReadColourSetEntry(api, kApi, 3).status, LoadStatus::Ok);
}

TEST(ResourceCompiler, FormFieldsTakeOffsetsLengthsAndWidthsFromTheRecord) {
  CompiledContent content = CompileSources({{"address.form", R"(
form 2 AddressRecord
defaults colour "black on cyan" active "yellow on blue" help 40
edit preparedFor1 at 3 20
edit project at 6 20 type upper help 41
button "OK" hot O at 12 30 group 1
)"}});
  const Form& form = content.definitions.forms.at(2);
  ASSERT_EQ(form.fields.size(), 3u);
  const FieldRecord& project = form.fields[1];
  EXPECT_EQ(project.valueOffset, offsetof(AddressRecord, project));
  EXPECT_EQ(project.valueLength, 35);
  EXPECT_EQ(project.width, 35);
  EXPECT_EQ(project.dataType, 3);
  EXPECT_EQ(project.helpNumber, 41);
  EXPECT_EQ(project.normalColour, 0x30);
  EXPECT_EQ(project.activeColour, 0x1E);
  EXPECT_EQ(project.fieldNumber, 2);
  EXPECT_EQ(project.enabled, 1);
  const FieldRecord& ok = form.fields[2];
  EXPECT_EQ(ok.caption, "OK" + std::string(18, ' '));
  EXPECT_EQ(ok.width, 6);  // caption + 4
  EXPECT_EQ(ok.fieldType, 2);
  EXPECT_EQ(ok.dataType, 6);
  EXPECT_EQ(ok.helpNumber, 40);

  const Form demand = CompileSources({{"demand.form", R"(form 1 DemandWorksheet
defaults colour 63 active 31
edit motors[3].amps at 5 40 decimals 1
edit generalAmps at 20 40 width 7 readonly
)"}}).definitions.forms.at(1);
  ASSERT_EQ(demand.fields.size(), 2u);
  EXPECT_EQ(demand.fields[0].dataType, 8);
  EXPECT_EQ(demand.fields[0].width, 5);
  EXPECT_EQ(demand.fields[0].secondSize, 1);
  EXPECT_EQ(demand.fields[0].valueLength, 4);
  EXPECT_EQ(demand.fields[1].dataType, 7);
  EXPECT_EQ(demand.fields[1].width, 7);
  EXPECT_EQ(demand.fields[1].enabled, 0);
}

TEST(ResourceCompiler, ScreensAreDrawnWithAColourLayerAndAMonochromeCopy) {
  CompiledContent content = CompileSources({{"s.screen", R"(screen 6
  mono 16
  size 4 6   at 2 3   border double   colour "light-grey on blue"
  title "Hi" top-left
  paint r "yellow on red"
picture
|╔═╗
|  x
colours
| r
)"}});
  const StoredScreen& s = content.screens.at(6);
  ASSERT_EQ(s.cells.size(), 8u);
  EXPECT_EQ(s.cells[0], (ScreenCell{201, 0x17}));
  EXPECT_EQ(s.cells[1], (ScreenCell{205, 0x4E}));
  EXPECT_EQ(s.cells[3], (ScreenCell{' ', 0x17}));
  EXPECT_EQ(s.cells[6], (ScreenCell{'x', 0x17}));
  EXPECT_EQ(s.borderStyle, 2);
  EXPECT_EQ(s.title, "Hi");
  const StoredScreen& mono = content.screens.at(16);
  EXPECT_EQ(mono.number, 16);
  EXPECT_EQ(mono.colour, 0x70);
  EXPECT_EQ(mono.cells[1], (ScreenCell{205, 0x70}));

  StoredScreen borderless = CompileSources({{"b.screen", R"(screen 0
  size 2 3  at 1 1  border none  colour 7
picture
|abc
|d
)"}}).screens.at(0);
  EXPECT_FALSE(borderless.HasBorder());
  EXPECT_EQ(borderless.cells.size(), 6u);
  EXPECT_EQ(borderless.cells[3].ch, 'd');
}

// The message a source gives, or "(compiled)".
std::string FailureOf(const std::string& name, const std::string& text) {
  try {
    CompileSources({{name, text}});
  } catch (const SourceError& e) {
    return e.what();
  }
  return "(compiled)";
}

TEST(ResourceCompiler, RefusesSourcesThatDoNotFit) {
  const std::string form = "form 2 AddressRecord\ndefaults colour 63 active 31\n";
  const std::string bar = "bar 1\nmenu \"File\" hot F\n";
  const std::string screen = "screen 1\nsize 4 6 at 1 1 colour 7\n";
  struct Case {
    std::string name, text, message;
  };
  const Case cases[] = {
      {"a.form", form + "edit preparedFor4 at 3 20\n",
       "a.form:3: AddressRecord has no field preparedFor4"},
      {"a.form", form + "edit project at 3 20 width 30\n",
       "a.form:3: the width 30 differs from the input width 35 of project"},
      {"a.form", form + "edit project at 3 20 type int16\n",
       "a.form:3: the data type 6 does not fit project"},
      {"a.form", form + "edit project at 3 20 type date\n", "the mask 99-99-9999 needs a width"},
      {"a.form", form + "checkbox \"Keep\" at 3 3 bind project\n",
       "a.form:3: project is not a 16-bit integer"},
      {"a.form", "form 1 DemandWorksheet\nedit generalAmps at 1 1 width 6 colour 7 active 7\n",
       "a.form:2: generalAmps is computed: its field must be readonly or hidden"},
      {"a.form", "form 1 DemandWorksheet\nedit squareFeet at 1 1 colour 7 active 7 decimals 6\n",
       "a.form:2: decimals need a numeric field wider than them"},
      {"a.form", "form 1 DemandSheet\n", "a.form:1: no record is called DemandSheet"},
      {"a.form", form + "edit project\n", "a.form:3: give the field's place"},
      {"m.menu", bar + "entry 102 \"Open\" hot O\n", "m.menu:3: this entry gives the code 101"},
      {"m.menu", bar + "entry 101 \"Open\" hot Q\n", "m.menu:3: the hot letter Q does not occur"},
      {"m.menu", bar + "entry 101 \"Open\" hot O\nentry 102 \"Close\" hot o\n",
       "m.menu:4: the hot letter o is already used at line 3"},
      {"m.menu", "word 1 0\nword 1 2\n", "m.menu:2: word 1 is already defined at m.menu:1"},
      {"c.colours", "colours 1\nbar 7\n", "c.colours:1: colour set 1 does not set bar-highlight"},
      {"c.colours", "colours 1\nbar \"pink on blue\"\n",
       "c.colours:2: bar \"pink on blue\" is not a colour"},
      {"s.screen", screen + "picture\n|12345\n", "s.screen:4: the picture row is wider"},
      {"s.screen", screen + "picture\n|\n|\n|\n", "s.screen:6: the picture has more rows"},
      {"s.screen", screen + "picture\n|€\n", "s.screen:4: the picture row holds a character"},
      {"s.screen", screen + "colours\n|q\n", "s.screen:4: the layer character q has no paint"},
      {"s.screen", "screen 1\nsize 4 6 at 24 1 colour 7\n", "does not fit on the 80 x 25 screen"},
      {"s.screen", "screen 1 name first-page\nsize 4 6 at 1 1 colour 7\n",
       "s.screen:1: the name first-page is no CapitalisedName"},
      {"a.form", "form 2 AddressRecord name Page\nform 3 AddressRecord name Page\n",
       "a.form:2: the name Page is already defined at a.form:1"},
      {"m.menu", "menu 2 \"Units\" hot U\nentry \"Metric\" hot M name Metric\n",
       "m.menu:2: unknown word name"},  // only bar entries have a command code to name
  };
  for (const Case& c : cases) {
    EXPECT_NE(FailureOf(c.name, c.text).find(c.message), std::string::npos)
        << FailureOf(c.name, c.text) << "\n  expected: " << c.message;
  }
}

TEST(ResourceCompiler, NamesBecomeTheContentIdsHeader) {
  const CompiledContent content = CompileSources({
      {"s.screen",
       "screen 6 name TitleScreen\nmono 16\nsize 4 6 at 1 1 colour 7\n"
       "screen 7\nsize 4 6 at 1 1 colour 7\n"},
      {"a.form", "form 2 AddressRecord name AddressForm\n"},
      {"m.menu", "bar 1\nmenu \"File\" hot F\nentry 101 \"Open\" hot O name OpenCommand\n"},
  });
  const std::string header = ContentIdsHeader(content.ids);
  for (const char* line :
       {"namespace ohmara::content {", "inline constexpr int kTitleScreen = 6;",
        "inline constexpr int kTitleScreenMono = 16;", "inline constexpr int kAddressForm = 2;",
        "inline constexpr int kOpenCommand = 101;"}) {
    EXPECT_NE(header.find(line), std::string::npos) << line << " in\n" << header;
  }
  EXPECT_EQ(content.ids.size(), 4u);  // screen 7 has no name

  // The build's header is this content's.
  EXPECT_EQ(testing::ReadBytes(std::filesystem::path(OHMARA_BUILD_DIR) / "generated" / "content" /
                               "content_ids.h"),
            ContentIdsHeader(CompileContent(kContent).ids));
}

TEST(ResourceCompiler, WritesBothFilesAndRefusesWithTheSourcePlace) {
  testing::TempFolder folder("compiler");
  std::filesystem::create_directories(folder.Path() / "content");
  std::ofstream(folder.Path() / "content/bad.form")
      << "form 2 AddressRecord\nedit comments at 1 1 width 3 colour 7 active 7\n";
  const std::string compiler = std::string(OHMARA_BUILD_DIR) + "/tools/ohmara-resource-compiler";
  const std::string out = (folder.Path() / "out").string();
  const std::string log = (folder.Path() / "log").string();
  auto run = [&] {
    return std::system(
        (compiler + " " + (folder.Path() / "content").string() + " " + out + " 2>" + log).c_str());
  };
  EXPECT_NE(run(), 0);
  EXPECT_NE(testing::ReadBytes(log).find("bad.form:2: the width 3 differs"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(out + "/HOMEVOLT.API"));

  std::filesystem::remove(folder.Path() / "content/bad.form");
  std::filesystem::copy(kContent, folder.Path() / "content",
                        std::filesystem::copy_options::recursive);
  EXPECT_EQ(run(), 0) << testing::ReadBytes(log);
  EXPECT_EQ(testing::ReadBytes(out + "/HOMEVOLT.API"),
            EncodeScreenDefinitionFile(CompileContent(kContent).definitions));
}

}  // namespace
}  // namespace ohmara
