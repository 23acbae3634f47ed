/*
 * Tests the sprite tool's `check` command against the engine's sprite loader and on files and
 * folders. The first suite writes each shared loader case to a file, runs the tool on it and
 * compares status, output and line numbers with what the case says of the loader. A separate test
 * keeps the table of expected reports in step with the cases. The remaining tests cover path
 * handling, the game's own sprites and wrong command lines. A TestRunDir makes its folder the
 * working directory, so relative paths land there.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "SpriteToolRun.h"
#include "support/SpriteFileCases.h"
#include "support/TestRunDir.h"

namespace vn::test {
namespace {

const char *const FILE_NAME = "sprite.txt";

/// What `check` prints for each of the loader's cases, after the file name.
const std::map<std::string, std::vector<std::string>> &expectedReports() {
  static const std::map<std::string, std::vector<std::string>> reports = {
      {"TwoFrames", {": OK, 2 frames of 3 x 2, green"}},
      {"CrLf", {": OK, 2 frames of 3 x 2, green"}},
      {"NothingAfterEofIsRead", {": OK, 2 frames of 3 x 2, green"}},
      {"EofWithoutNewline", {":11: error: end of file reached or missing newline, expected 'eof'"}},
      {"EndsAfterLastBlock",
       {":11: error: end of file reached or missing newline, expected 'eof'"}},
      {"NoEofLine",
       {":11: error: expected 'eof' after 2 frames, have 'eol' (more frames than the header "
        "says?)"}},
      {"ZeroFrames", {":1: error: frames is 0, must be at least 1"}},
      {"NegativeFrames", {":1: error: frames is -2, must be at least 1"}},
      {"WordsAfterTheCount", {": OK, 2 frames of 3 x 2, green"}},
      {"TabSeparator", {": OK, 2 frames of 3 x 2, green"}},
      {"BlanksAndSignBeforeTheCount", {": OK, 2 frames of 3 x 2, green"}},
      {"KeywordAlone", {":1: error: frames is 0, must be at least 1"}},
      {"MissingFramesLine", {":1: error: expected 'frames N', have 'width 3'"}},
      {"HeaderOutOfOrder", {":2: error: expected 'width N', have 'height 2'"}},
      {"ZeroWidth", {":2: error: width is 0, must be at least 1"}},
      {"ZeroHeight", {":3: error: height is 0, must be at least 1"}},
      {"HeaderCutOff", {":1: error: unexpected end of file, expected 'frames N'"}},
      {"EmptyFile", {":1: error: unexpected end of file, expected 'frames N'"}},
      {"BinaryBytes", {":1: error: expected 'frames N', have '\\x7fELF\\x02\\x01\\x00\\x00'"}},
      {"MissingColorLine", {":4: error: unexpected end of file, expected 'color NAME'"}},
      {"EmptyColor", {":4: error: expected 'color NAME', the color name is missing"}},
      {"ColorKeywordAlone", {":4: error: expected 'color NAME', the color name is missing"}},
      {"ColorAfterTwoSpaces",
       {":4: warning: unrecognized color ' red', drawn in white; valid colors are black, red, "
        "green, yellow, blue, magenta, cyan, white and default, or #rrggbb",
        ": OK, 2 frames of 3 x 2, white"}},
      {"ColorWithTrailingSpace",
       {":4: warning: unrecognized color 'red ', drawn in white; valid colors are black, red, "
        "green, yellow, blue, magenta, cyan, white and default, or #rrggbb",
        ": OK, 2 frames of 3 x 2, white"}},
      {"DefaultColor", {": OK, 2 frames of 3 x 2, white"}},
      {"FrameLineOneShort", {":5: error: width 2 of 3: 'xo'"}},
      {"FrameLineOneLong", {":6: error: width 4 of 3: 'x x '"}},
      {"BlockNotClosed",
       {":7: error: expected 'end' after frame 1, have 'fin' (more lines than the height?)"}},
      {"FileEndsInsideBlock", {":6: error: unexpected end of file inside frame 1 of 2"}},
      {"HugeFrameCount", {":12: error: unexpected end of file inside frame 3 of 2000000000"}},
      {"HugeWidth", {":5: error: width 3 of 2000000000: 'xox'"}},
      {"HugeHeight", {":12: error: unexpected end of file inside frame 1 of 2"}},
      {"CountBeyondInt", {":12: error: unexpected end of file inside frame 3 of 2147483647"}},
      {"NegativeCountBeyondInt", {":1: error: frames is -2147483648, must be at least 1"}},
      {"VeryLongFrameLine",
       {":5: error: width 1000000 of 3: '" + std::string(100, 'x') + "'... (1000000 characters)"}},
      {"UnicodeFrames", {": OK, 2 frames of 3 x 2, green"}},
      {"WidthCountsCharacters", {":5: error: width 2 of 3: '┌─'"}},
      {"InvalidUtf8", {":5: error: invalid UTF-8 at byte 2: 'x\\xffx'"}},
      {"CutOffUtf8", {":6: error: invalid UTF-8 at byte 2: 'x\\xe2\\x94'"}},
      {"WideCharacter", {":5: error: character '中' (U+4E2D) at column 2 takes two cells: 'x中x'"}},
      {"RgbColor", {": OK, 2 frames of 3 x 2, #ff8800"}},
      {"RgbColorCutShort",
       {":4: warning: unrecognized color '#ff880', drawn in white; valid colors are black, red, "
        "green, yellow, blue, magenta, cyan, white and default, or #rrggbb",
        ": OK, 2 frames of 3 x 2, white"}},
      {"CellColors", {": OK, 2 frames of 3 x 2, green, with colored cells"}},
      {"PaletteOfNone", {":4: error: palette is 0, must be at least 1"}},
      {"PaletteTooLarge", {":4: error: palette of 1001 colors, at most 1000"}},
      {"PaletteEntryWithoutColor",
       {":5: error: expected a palette entry 'KEY COLOR [BACKGROUND]', have 'r'"}},
      {"PaletteEntryUnknownColor",
       {":5: error: expected a palette entry 'KEY COLOR [BACKGROUND]', have 'r teal'"}},
      {"PaletteEntryThreeColors",
       {":5: error: expected a palette entry 'KEY COLOR [BACKGROUND]', have 'r red red red'"}},
      {"PaletteKeyTwice", {":6: error: palette key 'r' given twice"}},
      {"PaletteCutOff",
       {":6: error: unexpected end of file, expected a palette entry 'KEY COLOR [BACKGROUND]'"}},
      {"ColorsWithoutPalette", {":7: error: 'colors' in a file without a palette"}},
      {"ColorKeyNotInPalette", {":11: error: key 'b' at column 2 is not in the palette: 'rbr'"}},
      {"ColorKeysOneShort", {":11: error: width 1 of 3: 'r'"}},
      {"ColorBlockNotClosed",
       {":13: error: expected 'end' after frame 1, have 'fin' (more lines than the height?)"}},
  };
  return reports;
}

std::vector<std::string> withFileName(const std::vector<std::string> &reports) {
  std::vector<std::string> lines;
  for (const std::string &report : reports) {
    lines.push_back(FILE_NAME + report);
  }
  return lines;
}

/// The line numbers that `pattern`'s first group finds in `text`.
std::set<int> lineNumbers(const std::vector<std::string> &text, const std::regex &pattern) {
  std::set<int> numbers;
  std::smatch match;
  for (const std::string &line : text) {
    if (std::regex_match(line, match, pattern)) {
      numbers.insert(std::stoi(match[1]));
    }
  }
  return numbers;
}

// How the engine's log and the tool name a line.
const std::regex LOGGED_LINE("\tError line ([0-9]+)\\..*");
// A line such as `sprite.txt:11: error: ...` gives 11, while `sprite.txt: OK, ...` has no number
// after the colon and doesn't match.
const std::regex REPORTED_LINE(std::string(FILE_NAME) + ":([0-9]+): .*");

class CheckCaseTest : public ::testing::TestWithParam<SpriteFileCase> {
protected:
  // gtest builds a new fixture for each case, so each gets a fresh folder of its own.
  TestRunDir run_dir;
};

TEST_P(CheckCaseTest, AgreesWithTheEngineLoader) {
  const SpriteFileCase &row = GetParam();
  run_dir.writeFile(FILE_NAME, row.content);

  SpriteToolRun run({"check", FILE_NAME});

  // A case with result 0 must give TOOL_DONE, even if the tool printed a warning.
  EXPECT_EQ(run.getStatus(), row.result == 0 ? TOOL_DONE : TOOL_PROBLEMS);
  // Stops here for a case without a report, because `at` below would throw.
  ASSERT_EQ(expectedReports().count(row.name), 1U) << "no report given for " << row.name;
  EXPECT_EQ(run.getOutput(), withFileName(expectedReports().at(row.name)));
  const std::set<int> logged = lineNumbers(row.log, LOGGED_LINE);
  if (!logged.empty()) {
    EXPECT_EQ(lineNumbers(run.getOutput(), REPORTED_LINE), logged);
  }
  // Faults in a sprite belong to the output, so the error stream stays empty even for a bad file.
  EXPECT_EQ(run.getErrors(), std::vector<std::string>());
}

// The case names become test names, so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(SpriteFiles, CheckCaseTest, ::testing::ValuesIn(spriteFileCases()),
                         [](const auto &info) { return std::string(info.param.name); });

// Looks at the table from the other side: the suite above fails for a case without a report, this
// test for a report whose case is gone or renamed.
TEST(CheckTest, EveryReportBelongsToALoaderCase) {
  std::set<std::string> names;
  int cases_with_logged_lines = 0;
  for (const SpriteFileCase &row : spriteFileCases()) {
    names.insert(row.name);
    cases_with_logged_lines += !lineNumbers(row.log, LOGGED_LINE).empty();
  }
  // The line numbers are compared for these.
  EXPECT_GT(cases_with_logged_lines, 10);
  for (const auto &report : expectedReports()) {
    EXPECT_EQ(names.count(report.first), 1U) << report.first;
  }
}

class CheckPathsTest : public ::testing::Test {
protected:
  void SetUp() override {
    std::filesystem::create_directories("art/old");
    run_dir.writeFile("art/good.txt", exampleSpriteFile());
    run_dir.writeFile("art/old/cut.txt", "frames 1\nwidth 2\nheight 1\ncolor red\nab\n");
    run_dir.writeFile("art/notes.md", "not a sprite");
    run_dir.writeFile("hero.spr", exampleSpriteFile());
  }

  TestRunDir run_dir;
};

TEST_F(CheckPathsTest, FolderMeansItsTextFilesInOrderAndEveryPathIsReported) {
  // `art` stands for the .txt files in it and below it, so notes.md is left out; hero.spr is
  // checked in spite of its extension because it is named directly.
  SpriteToolRun run({"check", "art", "hero.spr", "absent.txt"});

  // One bad path decides the status, but the paths after it are still checked.
  EXPECT_EQ(run.getStatus(), TOOL_PROBLEMS);
  EXPECT_EQ(run.getOutput(),
            std::vector<std::string>({
                "art/good.txt: OK, 2 frames of 3 x 2, green",
                "art/old/cut.txt:6: error: unexpected end of file inside frame 1 of 1",
                "hero.spr: OK, 2 frames of 3 x 2, green",
                "absent.txt: error: cannot open file: No such file or directory",
            }));
}

TEST_F(CheckPathsTest, AllGoodIsStatusZero) {
  SpriteToolRun run({"check", "art/good.txt", "hero.spr"});

  EXPECT_EQ(run.getStatus(), TOOL_DONE);
  EXPECT_EQ(run.getOutput().size(), 2U);
}

TEST_F(CheckPathsTest, FolderWithoutSpriteFilesFails) {
  std::filesystem::create_directories("empty");
  SpriteToolRun run({"check", "empty"});

  // A folder with nothing to check counts as a problem, not as success.
  EXPECT_EQ(run.getStatus(), TOOL_PROBLEMS);
  EXPECT_EQ(run.getOutput(),
            std::vector<std::string>({"empty: error: no sprite files (*.txt) in this folder"}));
}

TEST_F(CheckPathsTest, ChecksTheGameSprites) {
  // The working directory is the temporary folder, so the sprites are found through the source
  // folder's path.
  SpriteToolRun run({"check", std::string(VN_SOURCE_DIR) + "/sprites"});

  EXPECT_EQ(run.getStatus(), TOOL_DONE);
  // One line for each sprite without a warning; a sprite added to the folder needs this number
  // raised, and a warning would also change it.
  EXPECT_EQ(run.getOutput().size(), 9U);
}

TEST(CheckUsageTest, NeedsAPathAndKnowsNoOptions) {
  TestRunDir run_dir;
  // No path, an option, another command word alone and an empty command line. a.txt doesn't exist,
  // yet the status must be TOOL_USAGE, so the option is refused before the file matters.
  for (const std::vector<std::string> &arguments : std::vector<std::vector<std::string>>{
           {"check"}, {"check", "--strict", "a.txt"}, {"inspect"}, {}}) {
    SpriteToolRun run(arguments);
    EXPECT_EQ(run.getStatus(), TOOL_USAGE);
    EXPECT_TRUE(run.getOutput().empty());
    // Ends the test if there is no message, because the next line reads the first one.
    ASSERT_FALSE(run.getErrors().empty());
    // rfind with position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(run.getErrors()[0].rfind("vantrel-sprite: ", 0), 0U) << run.getErrors()[0];
  }
}

} // namespace
} // namespace vn::test
