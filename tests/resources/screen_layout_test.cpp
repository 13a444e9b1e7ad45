// The look of the compiled screens and forms: nothing written inside a frame touches it.
#include <gtest/gtest.h>

#include <string>

#include "resources/help_file.h"
#include "resources/screen_definition_file.h"

namespace ohmara {
namespace {

const std::string kResources = std::string(OHMARA_BUILD_DIR) + "/resources/";

// Blanks and the box-drawing characters may stand next to a frame; lines join it.
bool MayTouchFrame(unsigned char c) { return c == ' ' || c == 0 || (c >= 179 && c <= 218); }

bool Framed(const StoredScreen& s) { return s.HasBorder() && s.borderStyle != 0; }

TEST(ScreenLayout, NoTextTouchesTheFrameOfAStoredScreen) {
  HelpFileRecord record;
  record.directory = kResources;
  int checked = 0;
  for (int number = 0; number < 400; ++number) {
    const Loaded<StoredScreen> loaded = LoadStoredScreen(record, number);
    if (loaded.status != LoadStatus::Ok || loaded.entry.number != number) continue;
    const StoredScreen& s = loaded.entry;
    if (!Framed(s) || s.InsideColumns() < 2) continue;
    ++checked;
    for (int row = 0; row < s.InsideRows(); ++row) {
      for (int column : {0, s.InsideColumns() - 1}) {
        EXPECT_TRUE(MayTouchFrame(s.At(row, column).ch))
            << "screen " << number << " row " << row + 1 << " column " << column + 1 << ": '"
            << s.At(row, column).ch << "'";
      }
    }
  }
  EXPECT_GT(checked, 20);
}

TEST(ScreenLayout, NoFormFieldTouchesTheFrameOfItsScreen) {
  HelpFileRecord record;
  record.directory = kResources;
  struct Pair {
    int form, screen;
  };
  // Each worksheet form and the stored screen it is loaded over.
  for (const Pair p : {Pair{1, 1}, Pair{2, 4}, Pair{3, 7}, Pair{4, 8}, Pair{5, 9}}) {
    const Loaded<Form> form = LoadFormEntry(kResources + "HOMEVOLT.API", p.form);
    const Loaded<StoredScreen> screen = LoadStoredScreen(record, p.screen);
    ASSERT_EQ(form.status, LoadStatus::Ok);
    ASSERT_EQ(screen.status, LoadStatus::Ok);
    if (!Framed(screen.entry)) continue;
    const int inside = screen.entry.InsideColumns();
    for (const FieldRecord& f : form.entry.fields) {
      if (f.fieldType != static_cast<std::int16_t>(FieldKind::Edit)) continue;
      EXPECT_GE(f.column, 2) << "form " << p.form << " field " << f.fieldNumber;
      EXPECT_LE(f.column + f.width - 1, inside - 1)
          << "form " << p.form << " field " << f.fieldNumber;
    }
  }
}

}  // namespace
}  // namespace ohmara
