/*
 * Runs the sprite tool's make command on small text files and checks its exit status, its error
 * lines and the sprite it writes. Accepted text is checked in two ways: some tables load the
 * written file into the engine and compare size, frames and colours, while another compares the
 * exact sprite text on standard output. Refused text goes through one shared helper, which also
 * checks that no sprite file appears. The test, the tool and the engine meet through relative file
 * names, so a run directory has to be in place before a file is written or the tool starts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "SpriteToolRun.h"
#include "support/TestLog.h"
#include "support/TestRunDir.h"
#include "vantrel/core/Utf8.h"
#include "vantrel/resources/ResourceManager.h"
#include "vantrel/resources/Sprite.h"
#include "vantrel/resources/SpriteFile.h"

namespace vn::test {
namespace {

const char *const TEXT_FILE = "art.txt";
const char *const SPRITE_FILE = "art-spr.txt";

// Text art as a banner program prints it: ragged lines, trailing blanks.
const std::string BANNER = " _  _ _ \n"
                           "| || (_)\n"
                           "| __ | |\n"
                           "|_||_|_|\n"
                           "        \n";

// One text for make, the options that follow the file names, and the sprite expected of it. Width
// and height are those of the whole sprite, so each string in frames holds width * height
// characters, padding included.
struct MakeCase {
  const char *name;
  std::string text;
  std::vector<std::string> options;
  int width;
  int height;
  /// Each frame's rows, joined.
  std::vector<std::string> frames;
  // An RGB colour leaves the named colour at WHITE, so the RgbColor row expects both; rows that
  // ask for no colour rely on these defaults.
  Color color = WHITE;
  std::optional<Rgb> rgb = std::nullopt;
};

// GoogleTest finds this by argument-dependent lookup and shows a failing row by its name instead
// of dumping its bytes.
void PrintTo(const MakeCase &row, std::ostream *out) {
  *out << row.name;
}

// Width counts characters after tabs are expanded: in "a\tb" the tab runs to column 8, so b is the
// ninth and the width is 9. A line of spaces is a row while an empty line parts frames, which is
// why Banner keeps its fifth, blank row. With a named marker an empty line becomes an ordinary
// row, so NamedMarker's first frame is ab, a blank row and cd. A marker at either end of the text
// adds no frame, but two in a row enclose a blank one. BANNER must stay defined above this table,
// which copies it during initialisation.
const std::vector<MakeCase> MAKE_CASES = {
    {"SingleFrameWithoutMarker", "ab\ncd\n", {}, 2, 2, {"abcd"}},
    {"LastLineWithoutNewline", "ab\ncd", {}, 2, 2, {"abcd"}},
    {"RaggedLinesArePadded", "a\nabc\nab\n", {}, 3, 3, {"a  abcab "}},
    {"TrailingSpacesAreKept", "ab  \na\n", {}, 4, 2, {"ab  a   "}},
    {"TabsStopEveryEighthColumn", "a\tb\n\tc\n", {}, 9, 2, {"a       b        c"}},
    {"TabWidthOption", "a\tb\n", {"--tab-width", "4"}, 5, 1, {"a   b"}},
    {"BlankLinesSeparateFrames", "ab\n\ncd\ne\n", {}, 2, 2, {"ab  ", "cde "}},
    {"ExtraBlankLinesMakeNoFrame", "\n\nab\n\n\n\ncd\n\n", {}, 2, 1, {"ab", "cd"}},
    {"NamedMarker", "ab\n\ncd\n--\nef\n", {"--marker", "--"}, 2, 3, {"ab  cd", "ef    "}},
    {"NamedMarkersInARowHoldABlankFrame",
     "--\nab\n--\n--\ncd\n--\n",
     {"--marker=--"},
     2,
     1,
     {"ab", "  ", "cd"}},
    {"CrLfText", "ab\r\n\r\ncd\r\n", {}, 2, 1, {"ab", "cd"}},
    {"TransparencyFillsTheBlanks", "a b\nab\n", {"--transparent", "."}, 3, 2, {"a.bab."}},
    {"Color", "x\n", {"--color", "green"}, 1, 1, {"x"}, GREEN},
    {"DefaultColorName", "x\n", {"--color", "default"}, 1, 1, {"x"}, WHITE},
    {"Banner",
     BANNER + "\n" + BANNER,
     {"--color", "cyan"},
     8,
     5,
     {" _  _ _ | || (_)| __ | ||_||_|_|        ", " _  _ _ | || (_)| __ | ||_||_|_|        "},
     CYAN},
    {"RgbColor", "x\n", {"--color", "#FF8800"}, 1, 1, {"x"}, WHITE, Rgb{255, 136, 0}},
    {"BoxDrawingAndShades", "┌─┐\n│▓│\n└─┘\n", {}, 3, 3, {"┌─┐│▓│└─┘"}},
    {"UnicodeLinesArePaddedByCharacters", "░\n▒▒█\n", {}, 3, 2, {"░  ▒▒█"}},
    {"TabsStopByCharacters", "é\tb\n", {"--tab-width", "4"}, 5, 1, {"é   b"}},
};

/// A table's test that loads what the tool made with the engine.
template <typename Row> class LoadingTest : public ::testing::TestWithParam<Row> {
protected:
  void SetUp() override {
    // The log opens before the resource manager starts and closes after it shuts down, so whatever
    // is logged in between finds it open.
    startLog(LogPrefix::HIDDEN);
    ResourceManager::getInstance().startUp();
  }

  void TearDown() override {
    ResourceManager::getInstance().shutDown();
    stopLog();
  }

  TestRunDir run_dir;
};

using MakeCaseTest = LoadingTest<MakeCase>;

TEST_P(MakeCaseTest, TheEngineLoadsTheTextPadded) {
  const MakeCase &row = GetParam();
  run_dir.writeFile(TEXT_FILE, row.text);
  std::vector<std::string> arguments = {"make", TEXT_FILE, "--output", SPRITE_FILE};
  arguments.insert(arguments.end(), row.options.begin(), row.options.end());

  SpriteToolRun run(arguments);

  ASSERT_EQ(run.getStatus(), TOOL_DONE) << ::testing::PrintToString(run.getErrors());
  // A failed load has to end the test here, because the result of getSprite is dereferenced on the
  // next line.
  ASSERT_EQ(ResourceManager::getInstance().loadSprite(SPRITE_FILE, "art"), 0);
  const Sprite &sprite = *ResourceManager::getInstance().getSprite("art");
  EXPECT_EQ(sprite.getWidth(), row.width);
  EXPECT_EQ(sprite.getHeight(), row.height);
  EXPECT_EQ(sprite.getColor(), row.color);
  EXPECT_EQ(sprite.getRgbColor(), row.rgb);
  std::vector<std::string> frames;
  for (int i = 0; i < sprite.getFrameCount(); i++) {
    frames.push_back(sprite.getFrame(i).getString());
  }
  EXPECT_EQ(frames, row.frames);
  // With --output the sprite goes to the file, and standard output carries a single line instead.
  EXPECT_EQ(run.getOutput().size(), 1U);
}

// The row's name becomes part of the test's name, so it must be unique in the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Texts, MakeCaseTest, ::testing::ValuesIn(MAKE_CASES),
                         [](const auto &info) { return std::string(info.param.name); });

class MakeTest : public ::testing::Test {
protected:
  /// Runs make on `text` and expects it refused with `errors`, writing nothing.
  void expectRefused(const std::string &text, const std::vector<std::string> &options,
                     const std::vector<std::string> &errors) {
    run_dir.writeFile(TEXT_FILE, text);
    std::vector<std::string> arguments = {"make", TEXT_FILE, "--output", SPRITE_FILE};
    arguments.insert(arguments.end(), options.begin(), options.end());
    SpriteToolRun run(arguments);
    EXPECT_EQ(run.getStatus(), TOOL_PROBLEMS);
    EXPECT_EQ(run.getErrors(), errors);
    // Looks in the working directory, where the tool would have put it. A test may call this
    // helper repeatedly because a refused run leaves no file behind for the next call to find.
    EXPECT_FALSE(std::filesystem::exists(SPRITE_FILE));
  }

  TestRunDir run_dir;
};

TEST_F(MakeTest, WhatACellCannotHoldIsReportedWhereItIsAndNothingIsWritten) {
  expectRefused("caf\xc3\xa9\n\tok \xe2\x96\x88\x07\n\xff\n", {},
                {"art.txt:2:13: error: control character 0x07 cannot be drawn",
                 "art.txt:3:1: error: byte 0xff is not UTF-8"});
}

/// Text that `make` refuses, and what it says, line by line.
struct RefusedCase {
  const char *name;
  std::string text;
  std::vector<std::string> errors;
};

void PrintTo(const RefusedCase &row, std::ostream *out) {
  *out << row.name;
}

const std::string NOT_A_COLOR_SEQUENCE =
    "is not understood: only colour sequences ('\\e[...m') are";

// An escape sequence takes up no column. In CursorMovesInsideALine the first one stands at column
// 3, the c then fills that column, and the second is reported at 4. A message quotes the escape
// only as far as it was read, so ClearScreen names \e[2J without the text behind it. A newline
// ends an unfinished escape, which is reported on its own line and not joined to the next.
const std::vector<RefusedCase> REFUSED_CASES = {
    {"WideCharacter",
     "ab\xe4\xb8\xad\n",
     {"art.txt:1:3: error: '\xe4\xb8\xad' (U+4E2D) takes two cells; a sprite's cell holds one"}},
    {"ClearScreen", "\x1b[2Jab\n", {"art.txt:1:1: error: escape '\\e[2J' " + NOT_A_COLOR_SEQUENCE}},
    {"CursorMovesInsideALine",
     "ab\x1b[3Dc\x1b[1;1H\n",
     {"art.txt:1:3: error: escape '\\e[3D' " + NOT_A_COLOR_SEQUENCE,
      "art.txt:1:4: error: escape '\\e[1;1H' " + NOT_A_COLOR_SEQUENCE}},
    {"HideCursor",
     "\x1b[?25lx\n",
     {"art.txt:1:1: error: escape '\\e[?25l' " + NOT_A_COLOR_SEQUENCE}},
    {"NotAControlSequence",
     "x\x1b(B\n",
     {"art.txt:1:2: error: escape '\\e(' " + NOT_A_COLOR_SEQUENCE}},
    {"Underline",
     "a\x1b[4mb\n",
     {"art.txt:1:2: error: escape '\\e[4m' is not understood: 4 sets no colour"}},
    {"PaletteIndexBeyond255",
     "\x1b[38;5;256mx\n",
     {"art.txt:1:1: error: escape '\\e[38;5;256m' is not understood: 38 takes 5;N or 2;R;G;B, "
      "each from 0 to 255"}},
    {"TrueColorMissingBlue",
     "\x1b[48;2;1;2mx\n",
     {"art.txt:1:1: error: escape '\\e[48;2;1;2m' is not understood: 48 takes 5;N or 2;R;G;B, "
      "each from 0 to 255"}},
    {"ColonSeparatedParameters",
     "\x1b[38:2:1:2:3mx\n",
     {"art.txt:1:1: error: escape '\\e[38:2:1:2:3m' is not understood: its parameters are not "
      "numbers separated by ';'"}},
    {"CutOffAtTheEndOfTheLine",
     "ab\x1b[31\ncd\x1b\n",
     {"art.txt:1:3: error: escape '\\e[31' is cut off by the end of the line",
      "art.txt:2:3: error: escape '\\e' is cut off by the end of the line"}},
};

// Takes its parameter through WithParamInterface because TestWithParam would bring in
// ::testing::Test a second time, beside the one MakeTest already has.
class RefusedTextTest : public MakeTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedTextTest, IsReportedWhereItIsAndNothingIsWritten) {
  expectRefused(GetParam().text, {}, GetParam().errors);
}

INSTANTIATE_TEST_SUITE_P(Texts, RefusedTextTest, ::testing::ValuesIn(REFUSED_CASES),
                         [](const auto &info) { return std::string(info.param.name); });

/// Coloured text as a terminal shows it, and the sprite file `make` writes of it.
struct ColoredCase {
  const char *name;
  std::string text;
  std::vector<std::string> options;
  std::string sprite_file;
};

void PrintTo(const ColoredCase &row, std::ostream *out) {
  *out << row.name;
}

// Palette keys run upwards from '!' in order of first use, one for each pair of foreground and
// background, with - for a missing foreground. Index 208 lies in xterm's 6 x 6 x 6 colour cube:
// 208 - 16 = 192 = 5 * 36 + 2 * 6 + 0, giving levels 255, 135 and 0, or #ff8700. Index 244 is the
// grey 8 + 10 * 12 = 128, or #808080. A space drops its foreground but keeps a background, and a
// frame without coloured cells gets no colors block.
const std::vector<ColoredCase> COLORED_CASES = {
    {"EightColorsAndTheirBrightForms",
     "\x1b[31ma\x1b[91mb\x1b[0;1;34;94mc\x1b[0m d\n",
     {},
     "frames 1\nwidth 5\nheight 1\npalette 3\n! #cd0000\n\" #ff0000\n# #5c5cff\ncolor white\n"
     "abc d\ncolors\n!\"#  \nend\neof\n"},
    {"Backgrounds",
     "\x1b[44m \x1b[103mx\x1b[49m \x1b[107;30m!\x1b[39;49m\n",
     {},
     "frames 1\nwidth 4\nheight 1\npalette 3\n! - #0000ee\n\" - #ffff00\n# #000000 #ffffff\n"
     "color white\n x !\ncolors\n!\" #\nend\neof\n"},
    {"Xterm256Colors",
     "\x1b[38;5;208mo\x1b[38;5;21mo\x1b[48;5;244m \x1b[38;5;9mo\x1b[m\n",
     {},
     "frames 1\nwidth 4\nheight 1\npalette 4\n! #ff8700\n\" #0000ff\n# - #808080\n"
     "$ #ff0000 #808080\ncolor white\noo o\ncolors\n!\"#$\nend\neof\n"},
    {"TrueColor",
     "\x1b[38;2;1;2;3mA\x1b[48;2;250;128;0mB\x1b[39;49mC\n",
     {"--color", "#123456"},
     "frames 1\nwidth 3\nheight 1\npalette 2\n! #010203\n\" #010203 #fa8000\ncolor #123456\n"
     "ABC\ncolors\n!\" \nend\neof\n"},
    {"ColorsLastAcrossLinesAndFrames",
     "\x1b[32ma\nb\n\nc\x1b[0m\nd\n",
     {},
     "frames 2\nwidth 1\nheight 2\npalette 1\n! #00cd00\ncolor white\n"
     "a\nb\ncolors\n!\n!\nend\nc\nd\ncolors\n!\n \nend\neof\n"},
    {"FrameOfOneColorHasNoColorsBlock",
     "\x1b[33ma\x1b[0m\n\nb\n",
     {},
     "frames 2\nwidth 1\nheight 1\npalette 1\n! #cdcd00\ncolor white\na\ncolors\n!\nend\n"
     "b\nend\neof\n"},
    {"LineOfEscapesAloneIsBlank",
     "\x1b[38;5;33ma\x1b[39m\n\x1b[38;5;33m\x1b[39m\n\x1b[38;5;33mb\x1b[39m\n",
     {},
     "frames 2\nwidth 1\nheight 1\npalette 1\n! #0087ff\ncolor white\na\ncolors\n!\nend\n"
     "b\ncolors\n!\nend\neof\n"},
    {"SpaceShowsItsBackgroundOnly",
     "\x1b[31m a\x1b[41m \x1b[0m\n",
     {"--transparent", "."},
     "frames 1\nwidth 3\nheight 1\npalette 2\n! #cd0000\n\" - #cd0000\ncolor white\n"
     ".a \ncolors\n !\"\nend\neof\n"},
    {"UncoloredTextHasNoPalette",
     "\x1b[0ma\x1b[39;49mb\n",
     {},
     "frames 1\nwidth 2\nheight 1\ncolor white\nab\nend\neof\n"},
};

class ColoredTextTest : public ::testing::TestWithParam<ColoredCase> {
protected:
  TestRunDir run_dir;
};

TEST_P(ColoredTextTest, ColorsBecomeAPaletteAndColorsBlocks) {
  const ColoredCase &row = GetParam();
  run_dir.writeFile(TEXT_FILE, row.text);
  // No --output is given, so the sprite itself arrives on standard output and can be compared
  // whole.
  std::vector<std::string> arguments = {"make", TEXT_FILE};
  arguments.insert(arguments.end(), row.options.begin(), row.options.end());

  SpriteToolRun run(arguments);

  EXPECT_EQ(run.getStatus(), TOOL_DONE) << ::testing::PrintToString(run.getErrors());
  EXPECT_EQ(run.getOutputText(), row.sprite_file);
}

INSTANTIATE_TEST_SUITE_P(Texts, ColoredTextTest, ::testing::ValuesIn(COLORED_CASES),
                         [](const auto &info) { return std::string(info.param.name); });

/// Banners that programs printing coloured text art wrote of our own words,
/// kept as they wrote them, and what the engine should load of each.
struct BannerCase {
  const char *file;
  int width;
  int height;
  std::string first_row;
  /// Of the first cell and of the last one.
  Rgb first_color;
  Rgb last_color;
};

void PrintTo(const BannerCase &row, std::ostream *out) {
  *out << row.file;
}

// Anchored at the source directory because the tool runs elsewhere, where a path relative to the
// sources would not lead to the data.
const std::string BANNERS = std::string(VN_SOURCE_DIR) + "/tests/tools/data/";

const BannerCase BANNER_CASES[] = {
    {"vantrel-metal.ans", 21, 3, "╻ ╻┏━┓┏┓╻╺┳╸┏━┓┏━╸╻  ", {92, 92, 255}, {229, 229, 229}},
    {"vantrel-256.ans", 20, 4, "▌ ▌      ▐        ▜ ", {215, 215, 0}, {255, 95, 95}},
    {"vantrel-truecolor.ans", 28, 3, "░█░█░█▀█░█▀█░▀█▀░█▀▄░█▀▀░█░░", {250, 96, 37}, {213, 4, 166}},
    {"vantrel-rainbow.ans",
     47,
     5,
     "m    m                 m                  \"\"#  ",
     {255, 0, 255},
     {0, 255, 0}},
};

using BannerTest = LoadingTest<BannerCase>;

TEST_P(BannerTest, LoadsInTheEngineWithTheColorsOfItsCells) {
  const BannerCase &row = GetParam();

  SpriteToolRun run({"make", BANNERS + row.file, "--output", SPRITE_FILE});

  ASSERT_EQ(run.getStatus(), TOOL_DONE) << ::testing::PrintToString(run.getErrors());
  ASSERT_EQ(ResourceManager::getInstance().loadSprite(SPRITE_FILE, "banner"), 0);
  const Sprite &sprite = *ResourceManager::getInstance().getSprite("banner");
  ASSERT_EQ(sprite.getFrameCount(), 1);
  EXPECT_EQ(sprite.getWidth(), row.width);
  EXPECT_EQ(sprite.getHeight(), row.height);
  const Frame frame = sprite.getFrame(0);
  // The frame's rows are joined in one string, and a character such as ┏ takes three bytes in
  // UTF-8. Splitting into code points first makes the leading row.width elements the first row;
  // the same count of bytes would end too early.
  const std::u32string cells = codePointsOf(frame.getString());
  EXPECT_EQ(encodeUtf8(cells.substr(0, static_cast<std::size_t>(row.width))), row.first_row);
  const std::vector<CellColors> &colors = frame.getCellColors();
  // The loop below uses one index for both sequences, so a difference in length has to end the
  // test here.
  ASSERT_EQ(colors.size(), cells.size());
  EXPECT_EQ(colors.front(), (CellColors{row.first_color, std::nullopt}));
  EXPECT_EQ(colors.back(), (CellColors{row.last_color, std::nullopt}));
  // This holds for banners whose blanks have no background. A painted blank keeps its colouring,
  // as the Backgrounds row above shows, so a banner with such cells would not fit this loop.
  for (std::size_t cell = 0; cell < cells.size(); cell++) {
    if (cells[cell] == U' ') {
      EXPECT_EQ(colors[cell], CellColors{}) << "a blank cell takes no colour, cell " << cell;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Banners, BannerTest, ::testing::ValuesIn(BANNER_CASES),
                         [](const auto &info) {
                           // Turns vantrel-256.ans into vantrel256, since neither a dot nor a
                           // hyphen may stand in a test name.
                           std::string name = info.param.file;
                           name = name.substr(0, name.find('.'));
                           name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
                           return name;
                         });

TEST_F(MakeTest, MoreColoringsThanAPaletteHoldsAreRefused) {
  std::string text;
  // The inclusive bound goes one past the limit: 1001 cells on one line, each with a foreground of
  // its own. The index is spread over green and blue because one channel holds only 256 values;
  // index 1000 becomes green 3 and blue 232.
  for (int index = 0; index <= MAX_PALETTE_COLORS; index++) {
    text += "\x1b[38;2;0;" + std::to_string(index / 256) + ";" + std::to_string(index % 256) + "m#";
  }
  expectRefused(
      text + "\n", {},
      {"art.txt: error: 1001 different colourings of cells, a sprite holds 1000 at most"});
}

TEST_F(MakeTest, BlankTextIsRefused) {
  // Newlines alone count as no text, just like an empty file, because empty lines only separate
  // frames.
  for (const char *text : {"", "\n\n\n"}) {
    SCOPED_TRACE(text);
    expectRefused(text, {}, {"art.txt: error: no text to make a sprite of"});
  }
}

TEST_F(MakeTest, TransparencyCharacterInTheTextIsRefused) {
  expectRefused("a.b\n", {"--transparent", "."},
                {"art.txt: error: the transparency character '.' is in the text, where it would "
                 "not be drawn"});
}

TEST_F(MakeTest, ReadsStandardInputAndWritesStandardOutput) {
  run_dir.writeFile(TEXT_FILE, "ab\nc\n");

  // No input file is named, so make reads the redirected text. The shell is needed for the
  // redirection and to expand $TOOL.
  SpriteToolRun run = SpriteToolRun::shell("\"$TOOL\" make --color red < art.txt");

  EXPECT_EQ(run.getStatus(), TOOL_DONE);
  EXPECT_EQ(run.getOutputText(), "frames 1\nwidth 2\nheight 2\ncolor red\nab\nc \nend\neof\n");
}

TEST_F(MakeTest, BadOptionsAreUsageErrors) {
  run_dir.writeFile(TEXT_FILE, "ab\n");
  // Each set spoils an otherwise good command line. Colour names are case-sensitive, a number may
  // have nothing behind it, --marker comes last and so lacks its value, and the lone file name is
  // a second input.
  const std::vector<std::vector<std::string>> option_sets = {
      {"--color", "purple"}, {"--color", "Red"},      {"--tab-width", "0"},
      {"--tab-width", "4x"}, {"--transparent", "ab"}, {"--transparent", "\xc3\xa9"},
      {"--marker"},          {"--frames", "2"},       {TEXT_FILE}};
  for (const auto &options : option_sets) {
    SCOPED_TRACE(::testing::PrintToString(options));
    std::vector<std::string> arguments = {"make", TEXT_FILE, "--output", SPRITE_FILE};
    arguments.insert(arguments.end(), options.begin(), options.end());
    SpriteToolRun run(arguments);
    EXPECT_EQ(run.getStatus(), TOOL_USAGE);
    EXPECT_FALSE(run.getErrors().empty());
    // Nothing clears the directory between sets, so a sprite written for one set would fail this
    // check for the later ones too.
    EXPECT_FALSE(std::filesystem::exists(SPRITE_FILE));
  }
}

TEST_F(MakeTest, UnreadableTextIsReported) {
  SpriteToolRun run({"make", "absent.txt"});

  EXPECT_EQ(run.getStatus(), TOOL_PROBLEMS);
  EXPECT_EQ(run.getErrors(), std::vector<std::string>({"absent.txt: error: cannot open file"}));
}

} // namespace
} // namespace vn::test
