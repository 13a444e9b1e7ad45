#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "form_fixture.h"
#include "resources/screen_definition_writer.h"

namespace ohmara::form_test {
namespace {

class FormLoadTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    std::string dir = (std::filesystem::temp_directory_path() / "ohmara-forms-XXXXXX").string();
    ASSERT_NE(::mkdtemp(dir.data()), nullptr);
    dir_ = dir;
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string WriteFile(const ScreenDefinitions& definitions) {
    const std::string path = (dir_ / "HOMEVOLT.API").string();
    std::ofstream(path, std::ios::binary) << EncodeScreenDefinitionFile(definitions);
    return path;
  }
  void OpenWindowOnly(int handle, int options = 581) {
    OpenWindow(handle, 8, 40, 0x1F, 1, 0, 0, options);
    ShowWindow(handle, 1 + 2 * handle, 5, 0, 0);
  }
  static std::string FatalMessage(const std::function<void()>& action) {
    try {
      action();
    } catch (const FatalError& error) {
      return error.what();
    }
    return "(no fatal error)";
  }

  std::filesystem::path dir_;
};

TEST_F(FormLoadTest, LoadsAFormFromTheFileAndReportsTheStatus) {
  ScreenDefinitions definitions;
  definitions.forms[2] = Form{{Edit(1, 1, 1, 5, 1, 0, 5), Edit(2, 2, 1, 5, 1, 5, 5)}};
  const std::string path = WriteFile(definitions);
  SetBytes(0, "AliceBob  ");
  OpenWindowOnly(1);
  SetFormBuffer(record);
  LoadForm(path + " ", 2, 1);  // a trailing blank is not part of the name
  EXPECT_EQ(LastLoadStatus(), 0);
  EXPECT_EQ(Shown(1, 1, 5), "     ");  // the loader does not draw
  RedrawForm();
  EXPECT_EQ(Shown(2, 1, 5), "Bob  ");
  EXPECT_EQ(ActiveFormField(), 1);

  LoadForm(path, 3, 1);
  EXPECT_EQ(LastLoadStatus(), 63);
  RedrawForm();
  EXPECT_EQ(ActiveFormField(), 0);  // the window is left without fields
  LoadForm((dir_ / "MISSING.API").string(), 2, 1);
  EXPECT_EQ(LastLoadStatus(), 53);

  // A worksheet whose stored screen was not found has no window to load into.
  CloseWindow(1);
  SetFormBuffer(record);
  LoadForm(path, 2, CurrentWindow());
  RedrawForm();
  EXPECT_EQ(ActiveFormField(), 0);
}

TEST_F(FormLoadTest, BadFormEntriesEndTheProgram) {
  OpenWindowOnly(1);
  SetFormBuffer(record);
  EXPECT_EQ(FatalMessage([&] {
              kit.Forms().LoadForm(Form{{Edit(1, 1, 1, 5, 1, 0, 5), Edit(2, 2, 1, 5, 1, 5, 5),
                                         Edit(2, 3, 1, 5, 1, 10, 5)}},
                                   1);
            }),
            "Button 2 is already in use in Window 1");

  OpenWindowOnly(2, 581 | kOptionResizable);
  EXPECT_EQ(FatalMessage([&] { kit.Forms().LoadForm(Form{{Edit(1, 1, 1, 5, 1, 0, 5)}}, 2); }),
            "Cannot open button in re-sizable window");
  kit.Forms().LoadForm(Form{}, 2);  // an empty form is no button
  CloseWindow(2);

  EXPECT_EQ(FatalMessage([&] {
              kit.Forms().LoadForm(Form{{Edit(1, 1, 1, 4, 33, 0, 4)}}, 1);
              RedrawForm();
            }),
            "TYPE Error");
  EXPECT_EQ(FatalMessage([&] {
              kit.Forms().LoadForm(Form{{Edit(1, 1, 1, 8, 9, 124, 8)}}, 1);
              RedrawForm();
            }),
            "Field 1 in window 1 lies outside its record: offset 124, 8 bytes, record of 128 "
            "bytes");
}

TEST_F(FormLoadTest, WindowsShareTheFieldSlotsAndGiveThemBackWhenClosed) {
  KitCapacities capacities;
  capacities.formFields = 3;
  InitWindowArrays(capacities);
  InitForms();
  const Form two{{Edit(1, 1, 1, 5, 1, 0, 5), Edit(2, 2, 1, 5, 1, 5, 5)}};
  OpenWindowOnly(1);
  kit.Forms().LoadForm(two, 1);
  kit.Forms().LoadForm(two, 1);  // loading again frees the window's own slots first
  OpenWindowOnly(2);
  EXPECT_EQ(FatalMessage([&] { kit.Forms().LoadForm(two, 2); }),
            "Out of handles at button 2 in window 2");
  CloseWindow(1);
  OpenWindowOnly(1);  // the same handle, a new window: the old fields are gone
  kit.Forms().LoadForm(two, 2);
  EXPECT_EQ(kit.Forms().SlotsInUse(), 2);
}

}  // namespace
}  // namespace ohmara::form_test
