#include <gtest/gtest.h>

#include "kit/core/keys.h"
#include "kit/core/kit.h"
#include "kit_fixture.h"

namespace ohmara {
namespace {

using namespace keys;

using KitLineEditorTest = KitTest;

TEST_F(KitLineEditorTest, EditsAsTheKeysSay) {
  struct Case {
    std::string start;
    bool started;
    std::vector<int> keys;
    std::string text;
  };
  const Case cases[] = {
      {"OLDNAME     ", false, {'R', 'E', 'P', 13}, "REP         "},  // replaces the whole text
      {"OLDNAME     ", true, {'X', 13}, "XOLDNAME    "},             // started: inserts
      {"OLDNAME     ", false, {kEnd, '1', 13}, "OLDNAME1    "},      // moving first keeps it
      {"ABCD", true, {kRight, kRight, 8, 13}, "ACD "},               // Backspace
      {"ABCD", true, {kRight, kDelete, 13}, "ACD "},                 // Delete
      {"ABCD", true, {kInsert, 'x', 'y', 13}, "xyCD"},               // overwrite
      {"ABCD", true, {'x', 13}, "ABCD"},                             // full: nothing pushed off
      {"AB  ", true, {kEnd, kLeft, kHome, 'z', 13}, "zAB "},
      {"ABCD", true, {kRight, kCtrlEnd, 13}, "A   "},
      {"AB", true, {kEnd, 'c', 'd', 13}, "AB"},  // at the end: no room
  };
  for (const Case& c : cases) {
    std::string text = c.start;
    for (int key : c.keys) backend.Key(key);
    EXPECT_EQ(EditLine(13, 35, 15, text, c.started), 1) << c.start;
    EXPECT_EQ(text, c.text) << c.start;
    EXPECT_EQ(backend.ScriptLeft(), 0u);
  }
}

TEST_F(KitLineEditorTest, EscapeKeepsTheText) {
  std::string text = "KEEP        ";
  backend.Keys("NEW").Key(27);
  EXPECT_EQ(EditLine(13, 35, 15, text, false), 0);
  EXPECT_EQ(text, "KEEP        ");
  EXPECT_EQ(Text(13, 35, 12), "KEEP        ");
  backend.Click(13, 40, MouseButton::Right);
  EXPECT_EQ(EditLine(13, 35, 15, text, false), 0);
}

TEST_F(KitLineEditorTest, FieldAndCursorAreShown) {
  std::string text(12, ' ');
  backend.Keys("AB").Key(13);
  EditLine(13, 35, 15, text, false);
  EXPECT_EQ(backend.Text(13, 35, 12), "AB          ");
  EXPECT_EQ(backend.At(13, 35).attr, 15);
  EXPECT_TRUE(backend.CursorVisible());
  EXPECT_EQ(backend.CursorColumn(), 37);
  // The next wait shows no cursor any more.
  backend.Key('x');
  GetEvent(kWaitEvent);
  EXPECT_FALSE(backend.CursorVisible());
}

TEST_F(KitLineEditorTest, ClickPlacesTheCursor) {
  std::string text = "ABCDEF  ";
  backend.Click(13, 38).Key('x').Key(13);
  EditLine(13, 35, 15, text, false);
  EXPECT_EQ(text, "ABCxDEF ");
}

}  // namespace
}  // namespace ohmara
