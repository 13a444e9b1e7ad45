#include "machine/printing/printer_paper.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "machine/printing/printer.h"
#include "machine/printing/printer_pdf.h"
#include "machine/printing/printer_pdf_files.h"
#include "machine/printing/printer_pdf_font.h"
#include "machine/printing/printer_sheet_layout.h"
#include "printer_test_support.h"

namespace ohmara {
namespace {

TEST(ChoosePaper, TakesTheProgramsSettingThenTheSystemsElseLetter) {
  const test::TempFolder folder;
  test::WriteAll(folder / "papersize", "# the system's paper\n\n  A4\n");
  test::WriteAll(folder / "legal", "legal\n");
  const std::string none = folder / "missing";
  struct Case {
    std::optional<std::string> ohmaraPaper, paperSize;
    std::string paperFile;
    std::string_view expected;
  };
  const Case cases[] = {
      {"a4", std::nullopt, none, "a4"},
      {"Letter", "a4", folder / "papersize", "letter"},
      {std::nullopt, "A4", none, "a4"},
      {std::nullopt, "letter", folder / "papersize", "letter"},
      {std::nullopt, std::nullopt, folder / "papersize", "a4"},
      {std::nullopt, std::nullopt, none, "letter"},
      // A system paper this program has no layout for: Letter, as without any setting.
      {std::nullopt, "legal", none, "letter"},
      {std::nullopt, std::nullopt, folder / "legal", "letter"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ohmaraPaper.value_or("-") + " " + c.paperSize.value_or("-") + " " + c.paperFile);
    const PaperChoice choice = ChoosePaper({c.ohmaraPaper, c.paperSize, c.paperFile});
    EXPECT_EQ(choice.paper.name, c.expected);
    EXPECT_EQ(choice.error, "");
  }

  const PaperChoice wrong = ChoosePaper({"legal", "a4", none});
  EXPECT_NE(wrong.error.find("OHMARA_PAPER is \"legal\""), std::string::npos) << wrong.error;
  EXPECT_NE(wrong.error.find("letter or a4"), std::string::npos) << wrong.error;
}

// A word of pdftotext -bbox and where it lies, in points from the sheet's top left corner.
struct Word {
  std::string text;
  double xMin, yMin, xMax, yMax;
};

struct PdfPage {
  double width = 0, height = 0;
  std::vector<Word> words;
};

PdfPage FirstPage(const std::string& path) {
  PdfPage page;
  const auto run = test::RunProgram({"pdftotext", "-bbox", "-f", "1", "-l", "1", path, "-"});
  if (!run || run->exitCode != 0) return page;
  std::smatch match;
  const std::regex size(R"re(<page width="([0-9.]+)" height="([0-9.]+)")re");
  if (std::regex_search(run->output, match, size)) {
    page.width = std::stod(match[1]);
    page.height = std::stod(match[2]);
  }
  const std::regex word(
      R"re(<word xMin="([0-9.-]+)" yMin="([0-9.-]+)" xMax="([0-9.-]+)" yMax="([0-9.-]+)">([^<]*)<)re");
  for (auto at = std::sregex_iterator(run->output.begin(), run->output.end(), word);
       at != std::sregex_iterator(); ++at) {
    const std::smatch& m = *at;
    page.words.push_back(
        {m[5], std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4])});
  }
  return page;
}

std::string PdfText(const std::string& path) {
  const auto run = test::RunProgram({"pdftotext", path, "-"});
  return run && run->exitCode == 0 ? run->output : std::string();
}

// The cp437 bytes of "10Ω √3 ∞ ≥ ≤ ─ ┼".
constexpr std::string_view kSymbols =
    "10\xEA \xFB"
    "3 \xEC \xF2 \xF3 \xC4 \xC5";

// A page full to the last column and the last line, with the symbols on its first line.
std::string FullPage() {
  std::string job = std::string(kSymbols) + "\r\n";
  for (int line = 2; line <= kPrinterPageLines; ++line) {
    std::string text = "LINE" + std::to_string(line);
    text += std::string(80 - 2 * text.size(), '.') + text;
    job += text + "\r\n";
  }
  return job;
}

struct Sheet {
  PaperSize paper;
  bool embeddedFont;
};
void PrintTo(const Sheet& sheet, std::ostream* out) {
  *out << sheet.paper.name << (sheet.embeddedFont ? " in the embedded font" : " in Courier");
}

class PdfSheet : public ::testing::TestWithParam<Sheet> {
 protected:
  // The job as a PDF on the case's paper and font; its path.
  std::string Print(const std::string& job) {
    const std::string font = GetParam().embeddedFont ? MonospaceFontFile() : std::string();
    const PdfDocument pdf = MakeJobPdf(job, GetParam().paper, font);
    EXPECT_EQ(pdf.error, "");
    const std::string path = folder / "job.pdf";
    test::WriteAll(path, pdf.bytes);
    return path;
  }

  // Every word inside the quarter-inch margins of a sheet of the case's size.
  void ExpectInsideTheMargins(const PdfPage& page) {
    EXPECT_NEAR(page.width, GetParam().paper.width, 0.5);
    EXPECT_NEAR(page.height, GetParam().paper.height, 0.5);
    ASSERT_FALSE(page.words.empty());
    for (const Word& word : page.words) {
      SCOPED_TRACE(word.text);
      EXPECT_GE(word.xMin, kLeastMargin);
      EXPECT_GE(word.yMin, kLeastMargin);
      EXPECT_LE(word.xMax, page.width - kLeastMargin);
      EXPECT_LE(word.yMax, page.height - kLeastMargin);
    }
  }

  const test::TempFolder folder;
};

TEST_P(PdfSheet, KeepsAFullPageInsideTheMargins) {
  if (GetParam().embeddedFont && MonospaceFontFile().empty()) GTEST_SKIP() << "no DejaVu Sans Mono";
  const PdfPage page = FirstPage(Print(FullPage()));
  ExpectInsideTheMargins(page);
  // All 66 lines on the one sheet, evenly spaced, the last as wide as the first.
  ASSERT_EQ(page.words.back().text, "LINE66" + std::string(68, '.') + "LINE66");
  const Word& second = page.words[page.words.size() - 65];
  EXPECT_EQ(second.text.substr(0, 6), "LINE2.");
  const double spacing = (page.words.back().yMin - second.yMin) / 64;
  EXPECT_GT(spacing, 10.5);
  EXPECT_LE(spacing, 12.01);
}

TEST_P(PdfSheet, PrintsTheDemandReportInsideTheMargins) {
  if (GetParam().embeddedFont && MonospaceFontFile().empty()) GTEST_SKIP() << "no DejaVu Sans Mono";
  const std::string report =
      test::ReadAll(std::string(OHMARA_TEST_DATA) + "/demand/full_printer.txt");
  ASSERT_FALSE(report.empty());
  const std::string path = Print(report);
  EXPECT_GE(test::PdfPageCount(path), 2);
  ExpectInsideTheMargins(FirstPage(path));
}

TEST_P(PdfSheet, PrintsSymbolsAndBoxDrawingAsOnScreenOrNearestAscii) {
  if (GetParam().embeddedFont && MonospaceFontFile().empty()) GTEST_SKIP() << "no DejaVu Sans Mono";
  const std::string text = PdfText(Print(std::string(kSymbols) + "\r\n"));
  const std::string expected = GetParam().embeddedFont ? "10Ω √3 ∞ ≥ ≤ ─ ┼" : "10O v3 8 > < - +";
  EXPECT_NE(text.find(expected), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(, PdfSheet,
                         ::testing::Values(Sheet{kLetterPaper, true}, Sheet{kA4Paper, true},
                                           Sheet{kLetterPaper, false}, Sheet{kA4Paper, false}),
                         [](const auto& info) {
                           return std::string(info.param.paper.name) +
                                  (info.param.embeddedFont ? "Embedded" : "Courier");
                         });

TEST(PdfJob, IsOnThePaperOhmaraPaperNamesAndRefusesAnUnknownOne) {
  const test::TempFolder folder;
  const char* before = std::getenv("OHMARA_PAPER");
  const std::string saved = before == nullptr ? "" : before;
  for (const auto& [value, size] : {std::pair{"a4", "(A4)"}, std::pair{"LETTER", "(letter)"}}) {
    ::setenv("OHMARA_PAPER", value, 1);
    const std::string path = folder / (std::string(value) + ".pdf");  // never numbered
    PdfFilePrinter printer(path);
    ASSERT_EQ(printer.Print("X\r\n"), "");
    const auto info = test::RunProgram({"pdfinfo", path});
    ASSERT_TRUE(info);
    EXPECT_NE(info->output.find(size), std::string::npos) << info->output;
  }
  ::setenv("OHMARA_PAPER", "legal", 1);
  EXPECT_NE(PdfFilePrinter(folder / "job.pdf").Print("X\r\n").find("letter or a4"),
            std::string::npos);
  if (before == nullptr) {
    ::unsetenv("OHMARA_PAPER");
  } else {
    ::setenv("OHMARA_PAPER", saved.c_str(), 1);
  }
}

TEST(PdfFont, AFontFileThatIsNoFontFallsBackToCourier) {
  const test::TempFolder folder;
  test::WriteAll(folder / "broken.ttf", "not a font at all");
  const PdfDocument pdf =
      MakeJobPdf(std::string(kSymbols) + "\r\n", kA4Paper, folder / "broken.ttf");
  ASSERT_EQ(pdf.error, "");
  test::WriteAll(folder / "job.pdf", pdf.bytes);
  EXPECT_NE(PdfText(folder / "job.pdf").find("10O v3 8 > < - +"), std::string::npos);
}

}  // namespace
}  // namespace ohmara
