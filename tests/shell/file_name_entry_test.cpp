#include "app/file_name_entry.h"

#include <gtest/gtest.h>

#include <string>

#include "app/desktop.h"
#include "kit/core/kit.h"
#include "shell_fixture.h"

namespace ohmara::shell_test {
namespace {

TEST(FileNameRules, PlainEightThreeNamesOnly) {
  for (const char* name : {"REPORT", "REPORT.TXT", "A.B", "ABCDEFGH.IJK", "NAME.exe", "A.B.C",
                           "report.com", "X.", "ABCDEFGH", "HOMEVOLT.TXT", "HOMEVOLT"}) {
    EXPECT_TRUE(IsAcceptableFileName(name)) << name;
  }
  for (const char* name :
       {"ABCDEFGHI", "ABCDEFGHI.TX", "NAME.TEXT", ".TXT", "RUN.EXE", "A.COM", "X.BAT", "IO.SYS",
        "MY FILE", "C:REPORT", "..\\X", "../X", "A/B", "", "A;B", "A,B", "A\"B", "A|B", "A<B",
        "A>B", "A+B", "A=B", "A[1]", "TAB\tX", "..", ".",
        // the program's own files, in any letter case
        "HOMEVOLT.API", "homevolt.hlp", "Homevolt.Cfg", "HOMEVOLT.CFG"}) {
    EXPECT_FALSE(IsAcceptableFileName(name)) << name;
  }
}

class EnterFileNameTest : public ShellTest {
 protected:
  void SetUp() override { DrawDesktop(); }

  FileNameEntry Enter(std::string_view typed) {
    backend.Keys(typed);
    FileNameEntry entry = EnterFileName();
    EXPECT_EQ(backend.ScriptLeft(), 0u);
    EXPECT_TRUE(DesktopShown());  // every box it opened is closed again
    return entry;
  }
};

TEST_F(EnterFileNameTest, TypedNamesAreCheckedAndTrimmed) {
  struct Case {
    const char* typed;
    const char* name;
    bool valid;
  };
  const Case cases[] = {
      {"report.txt\r", "report.txt", true},
      {"\x8e"
       "BC.TXT\r",
       "\u00c4BC.TXT", true},  // typed in code page 437, named in UTF-8
      {"MY FILE\r", "MY FILE", false},
      {"RUN.EXE\r", "RUN.EXE", false},
      {"\r", "", false},  // nothing typed: twelve blanks
      {"   \r", "", false},
      {"ABCDEFGHIJKLMN\r", "ABCDEFGHIJKL", false},  // the field takes 12
  };
  for (const Case& c : cases) {
    const FileNameEntry entry = Enter(c.typed);
    EXPECT_EQ(entry.name, c.name) << c.typed;
    EXPECT_EQ(entry.valid, c.valid) << c.typed;
    EXPECT_FALSE(entry.abandoned) << c.typed;
  }
  EXPECT_TRUE(EverShown("Enter File Name"));
  // The editor stands at row 13, column 35, inside the box.
  EXPECT_EQ(backend.TextAtInput(1, 13, 35, 12), "r           ");
  EXPECT_EQ(backend.At(13, 35).attr, 15);
}

TEST_F(EnterFileNameTest, EscapeGivesNoName) {
  const FileNameEntry entry = Enter("AB\x1b");
  EXPECT_FALSE(entry.valid);
  EXPECT_FALSE(entry.abandoned);
}

TEST_F(EnterFileNameTest, AnExistingFileIsReplacedOnlyAfterOverwrite) {
  test::WriteAll("OLD.TXT", "kept");
  struct Case {
    const char* answer;
    bool abandoned;
  };
  for (const Case& c : {Case{"o", false}, Case{"e", true}, Case{"\x1b", true}}) {
    const FileNameEntry entry = Enter(std::string("OLD.TXT\r") + c.answer);
    EXPECT_TRUE(entry.valid) << c.answer;
    EXPECT_EQ(entry.abandoned, c.abandoned) << c.answer;
  }
  EXPECT_TRUE(EverShown("File already EXIST"));
  EXPECT_TRUE(EverShown("< Exit >  < Overwrite >"));
  EXPECT_EQ(test::ReadAll("OLD.TXT"), "kept");  // the entry itself writes nothing
  // A folder of that name cannot be read as a file: no question.
  std::filesystem::create_directory("DIR");
  EXPECT_TRUE(Enter("DIR\r").valid);
}

TEST_F(EnterFileNameTest, TooLittleRoomShowsTheNoticeAndKeepsTheKey) {
  disk->figures = DiskFigures{1000000, 1, 1, 4999};
  const FileNameEntry entry = Enter("x");
  EXPECT_FALSE(entry.valid);
  EXPECT_FALSE(entry.abandoned);
  EXPECT_TRUE(EverShown("    Insufficient Disk Space"));
  EXPECT_TRUE(EverShown("   Available Diskspace:    1,000,000"));
  EXPECT_TRUE(EverShown("   Available Freespace:        4,999"));
  EXPECT_FALSE(EverShown("Enter File Name"));
  EXPECT_TRUE(WaitForKey(0, true));  // the key is still there for the caller
}

TEST_F(EnterFileNameTest, RoomIsCountedInSixtyFourBits) {
  disk->SetFreeBytes(5000);  // exactly enough
  EXPECT_TRUE(Enter("A\r").valid);
  // 4 GiB + 4096 bytes free: a 32-bit product would wrap to 4096 and refuse.
  disk->figures = DiskFigures{250000000, 8, 512, (std::uint64_t{1} << 32) / 4096 + 1};
  EXPECT_TRUE(Enter("B\r").valid);
  // A drive whose figures cannot be had does not block writing.
  disk->figures.reset();
  EXPECT_TRUE(Enter("C\r").valid);
  EXPECT_FALSE(EverShown("Insufficient Disk Space"));
}

}  // namespace
}  // namespace ohmara::shell_test
