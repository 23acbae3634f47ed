/*
 * Supplies a table of sprite file texts, each with the result, log lines and, where loading
 * succeeds, the frames and colour expected of it. Small helpers build the expected log lines, and
 * concat joins them in the order they should appear. Most texts are assembled from shared header
 * and body pieces, so the line numbers in the expected errors depend on how many lines those
 * pieces hold.
 */
#include "support/SpriteFileCases.h"

#include <ostream>

namespace vn::test {

namespace {

// The sprite's name is part of the text, so a load compared with these rows has to use the name
// 'sprite'.
const char *const LOADED = "ResourceManager::loadSprite(): Sprite 'sprite' successfully loaded";
const char *const CANNOT_ADD = "ResourceManager::loadSprite(): Cannot add frame!";

// Plain literals, so that exampleSpriteFile() serves other files' static start-up.
const char *const HEADER_LINES = "frames 2\nwidth 3\nheight 2\ncolor green\n";
const char *const BODY_LINES = "xox\nx x\nend\noxo\no o\nend\n";
const char *const EOF_LINE = "eof\n";
const std::string HEADER = HEADER_LINES;
const std::string BODY = BODY_LINES;
const std::string EXAMPLE = HEADER + BODY + EOF_LINE;

// Turns "xox\n" into "xox\r\n". The CrLf row expects the same log and frames as the plain example,
// so the carriage return must not count towards a line's width. Text that already has CRLF endings
// would get a second carriage return.
std::string withCrLf(const std::string &text) {
  std::string result;
  for (char c : text) {
    result += c == '\n' ? "\r\n" : std::string(1, c);
  }
  return result;
}

/// The level-5 lines that repeat a header read in full.
std::vector<std::string> echo(int frames, int width, int height, const std::string &color) {
  // The padding is part of the expected text. The colour is repeated as read, stray blanks
  // included: "color  red" with two spaces is echoed as " red".
  return {"                               Frames: " + std::to_string(frames),
          "                                Width: " + std::to_string(width),
          "                               Height: " + std::to_string(height),
          "                                Color: " + color};
}

// These lines do not mean failure: the rows using them still expect 0, the loaded line and WHITE
// as the colour.
std::vector<std::string> unrecognized(const std::string &color) {
  return {"ResourceManager::loadSprite(): Unrecognized color '" + color + "'",
          "  Valid colors are: black, red, green, yellow,",
          "                    blue, magenta, cyan and white."};
}

// The value is the number read, or -1 when the line itself could not be read; in that case the
// rows put an expected, cutOff or palette line before it. "frames 0" gives "frames 0" at the end,
// while a missing frames line gives "frames -1".
std::vector<std::string> badCount(const std::string &keyword, long value) {
  return {"ResourceManager::loadSprite(): error readLineInt().  " + keyword + " " +
          std::to_string(value)};
}

// The # is printed literally, not replaced by a number. A first line "width 3" gives "Expected
// 'frames #'" followed by "Have 'width 3'".
std::vector<std::string> expected(int line, const std::string &keyword, const std::string &have) {
  return {"\tError line " + std::to_string(line) + ".  Expected '" + keyword + " #'",
          "\tHave '" + have + "'"};
}

std::vector<std::string> cutOff(int line) {
  return {"\tError line " + std::to_string(line) + ".  Unexpected end of file."};
}

// Counts bytes through size(), so it suits ASCII text only; "xo" gives "Width 2 of 3". Text with
// longer characters needs wrongCharacterCount.
std::vector<std::string> wrongWidth(int line, const std::string &text, int width) {
  return {"\tError line " + std::to_string(line) + ".  Width " + std::to_string(text.size()) +
              " of " + std::to_string(width) + ".",
          "\tLine is '" + text + "'", CANNOT_ADD};
}

/// A frame line of `characters` characters where `width` belong.
std::vector<std::string> wrongCharacterCount(int line, const std::string &text, int characters,
                                             int width) {
  // The count is passed in because size() would give bytes: "┌─" is 2 characters but 6 bytes.
  return {"\tError line " + std::to_string(line) + ".  Width " + std::to_string(characters) +
              " of " + std::to_string(width) + ".",
          "\tLine is '" + text + "'", CANNOT_ADD};
}

// Both lines end in a full stop after the quote, unlike the "Line is" text of the width errors. It
// does not add CANNOT_ADD, because a wrong eof line comes after all frames; rows for an unclosed
// block add it themselves.
std::vector<std::string> wrongLine(int line, const std::string &want, const std::string &text) {
  return {"\tError line " + std::to_string(line) + ".  Expected '" + want + "'.",
          "\tLine is '" + text + "'."};
}

// A million characters where three belong; the expected log repeats the whole line.
const std::string LONG_LINE(1000000, 'x');

// Box drawing and shades, three characters of two or three bytes a row.
const std::string UNICODE_BODY = "┌─┐\n└─┘\nend\n▓▒░\n░▒▓\nend\n";
// A frame's rows are joined without line breaks, so "┌─┐" and "└─┘" become one string of six
// characters.
const std::vector<std::string> UNICODE_FRAMES = {"┌─┐└─┘", "▓▒░░▒▓"};

// Frame blocks start on line 8 after this header.
const std::string PALETTE_HEADER =
    "frames 2\nwidth 3\nheight 2\npalette 2\nr red\ng - #000080\ncolor green\n";
const std::string HEADER_UP_TO_HEIGHT = "frames 2\nwidth 3\nheight 2\n";

// One message serves a missing colour, an unknown colour and too many colours; only the quoted
// line differs.
std::vector<std::string> paletteEntry(int line, const std::string &text) {
  return {"\tError line " + std::to_string(line) + ".  Expected 'KEY COLOR [BACKGROUND]'",
          "\tHave '" + text + "'"};
}
const std::vector<std::string> EXAMPLE_FRAMES = {"xoxx x", "oxoo o"};

} // namespace

const std::vector<SpriteFileCase> &spriteFileCases() {
  static const std::vector<SpriteFileCase> cases = {
      {"TwoFrames", EXAMPLE, 0, concat({echo(2, 3, 2, "green"), {LOADED}}), EXAMPLE_FRAMES, GREEN},
      {"CrLf", withCrLf(EXAMPLE), 0, concat({echo(2, 3, 2, "green"), {LOADED}}), EXAMPLE_FRAMES,
       GREEN},
      {"NothingAfterEofIsRead", EXAMPLE + "garbage", 0, concat({echo(2, 3, 2, "green"), {LOADED}}),
       EXAMPLE_FRAMES, GREEN},
      {"EofWithoutNewline", HEADER + BODY + "eof", -1, concat({echo(2, 3, 2, "green"), noEof(11)})},
      {"EndsAfterLastBlock", HEADER + BODY, -1, concat({echo(2, 3, 2, "green"), noEof(11)})},
      {"NoEofLine", HEADER + BODY + "eol\n", -1,
       concat({echo(2, 3, 2, "green"), wrongLine(11, "eof", "eol")})},
      {"ZeroFrames", "frames 0\n", -1, badCount("frames", 0)},
      {"NegativeFrames", "frames -2\n", -1, badCount("frames", -2)},
      {"WordsAfterTheCount", "frames 2 or more\nwidth 3\nheight 2\ncolor green\n" + BODY + "eof\n",
       0, concat({echo(2, 3, 2, "green"), {LOADED}}), EXAMPLE_FRAMES, GREEN},
      {"TabSeparator", "frames\t2\nwidth 3\nheight 2\ncolor green\n" + BODY + "eof\n", 0,
       concat({echo(2, 3, 2, "green"), {LOADED}}), EXAMPLE_FRAMES, GREEN},
      {"BlanksAndSignBeforeTheCount",
       "frames  +2\nwidth 3\nheight 2\ncolor green\n" + BODY + "eof\n", 0,
       concat({echo(2, 3, 2, "green"), {LOADED}}), EXAMPLE_FRAMES, GREEN},
      {"KeywordAlone", "frames\n", -1, badCount("frames", 0)},
      {"MissingFramesLine", "width 3\n", -1,
       concat({expected(1, "frames", "width 3"), badCount("frames", -1)})},
      {"HeaderOutOfOrder", "frames 2\nheight 2\nwidth 3\n", -1,
       concat({expected(2, "width", "height 2"), badCount("width", -1)})},
      {"ZeroWidth", "frames 2\nwidth 0\n", -1, badCount("width", 0)},
      {"ZeroHeight", "frames 2\nwidth 3\nheight 0\n", -1, badCount("height", 0)},
      {"HeaderCutOff", "frames 2", -1, concat({cutOff(1), badCount("frames", -1)})},
      {"EmptyFile", "", -1, concat({cutOff(1), badCount("frames", -1)})},
      {"BinaryBytes",
       std::string("\x7f"
                   "ELF\x02\x01\x00\x00\n\xff\xfe\x00",
                   12),
       -1,
       concat({expected(1, "frames",
                        "\x7f"
                        "ELF\x02\x01"),
               badCount("frames", -1)})},
      {"MissingColorLine", "frames 2\nwidth 3\nheight 2\n", -1,
       concat({cutOff(4), {"ResourceManager::loadSprite(): error readLineStr().  Color ''"}})},
      {"EmptyColor",
       "frames 2\nwidth 3\nheight 2\ncolor \n",
       -1,
       {"ResourceManager::loadSprite(): error readLineStr().  Color ''"}},
      {"ColorKeywordAlone",
       "frames 2\nwidth 3\nheight 2\ncolor\n",
       -1,
       {"ResourceManager::loadSprite(): error readLineStr().  Color ''"}},
      {"ColorAfterTwoSpaces", "frames 2\nwidth 3\nheight 2\ncolor  red\n" + BODY + "eof\n", 0,
       concat({echo(2, 3, 2, " red"), unrecognized(" red"), {LOADED}}), EXAMPLE_FRAMES, WHITE},
      {"ColorWithTrailingSpace", "frames 2\nwidth 3\nheight 2\ncolor red \n" + BODY + "eof\n", 0,
       concat({echo(2, 3, 2, "red "), unrecognized("red "), {LOADED}}), EXAMPLE_FRAMES, WHITE},
      {"DefaultColor", "frames 2\nwidth 3\nheight 2\ncolor default\n" + BODY + "eof\n", 0,
       concat({echo(2, 3, 2, "default"), {LOADED}}), EXAMPLE_FRAMES, WHITE},
      {"FrameLineOneShort", HEADER + "xo\n", -1,
       concat({echo(2, 3, 2, "green"), wrongWidth(5, "xo", 3)})},
      {"FrameLineOneLong", HEADER + "xox\nx x \n", -1,
       concat({echo(2, 3, 2, "green"), wrongWidth(6, "x x ", 3)})},
      {"BlockNotClosed", HEADER + "xox\nx x\nfin\n", -1,
       concat({echo(2, 3, 2, "green"), wrongLine(7, "end", "fin"), {CANNOT_ADD}})},
      {"FileEndsInsideBlock", HEADER + "xox\n", -1, concat({echo(2, 3, 2, "green"), {CANNOT_ADD}})},
      {"HugeFrameCount", "frames 2000000000\nwidth 3\nheight 2\ncolor green\n" + BODY + "eof\n", -1,
       concat({echo(2000000000, 3, 2, "green"), {CANNOT_ADD}})},
      {"HugeWidth", "frames 2\nwidth 2000000000\nheight 2\ncolor green\n" + BODY + "eof\n", -1,
       concat({echo(2, 2000000000, 2, "green"), wrongWidth(5, "xox", 2000000000)})},
      {"HugeHeight", "frames 2\nwidth 3\nheight 2000000000\ncolor green\n" + BODY + "eof\n", -1,
       concat({echo(2, 3, 2000000000, "green"), {CANNOT_ADD}})},
      {"CountBeyondInt", "frames 99999999999\nwidth 3\nheight 2\ncolor green\n" + BODY + "eof\n",
       -1, concat({echo(2147483647, 3, 2, "green"), {CANNOT_ADD}})},
      {"NegativeCountBeyondInt", "frames -99999999999\n", -1, badCount("frames", -2147483648L)},
      {"VeryLongFrameLine", HEADER + LONG_LINE + "\n", -1,
       concat({echo(2, 3, 2, "green"), wrongWidth(5, LONG_LINE, 3)})},
      {"UnicodeFrames", HEADER + UNICODE_BODY + "eof\n", 0,
       concat({echo(2, 3, 2, "green"), {LOADED}}), UNICODE_FRAMES, GREEN},
      {"WidthCountsCharacters", HEADER + "┌─\n", -1,
       concat({echo(2, 3, 2, "green"), wrongCharacterCount(5, "┌─", 2, 3)})},
      {"InvalidUtf8", HEADER + "x\xffx\n", -1,
       concat({echo(2, 3, 2, "green"),
               {"\tError line 5.  Invalid UTF-8 at byte 2.", "\tLine is 'x\xffx'", CANNOT_ADD}})},
      {"CutOffUtf8", HEADER + "xox\nx\xe2\x94\n", -1,
       concat({echo(2, 3, 2, "green"), {"\tError line 6.  Invalid UTF-8 at byte 2.",
                                        "\tLine is 'x\xe2\x94'", CANNOT_ADD}})},
      {"WideCharacter", HEADER + "x中x\n", -1,
       concat({echo(2, 3, 2, "green"),
               {"\tError line 5.  Character '中' at column 2 takes two cells.",
                "\tLine is 'x中x'", CANNOT_ADD}})},
      {"RgbColor", HEADER_UP_TO_HEIGHT + "color #FF8800\n" + BODY + "eof\n", 0,
       concat({echo(2, 3, 2, "#FF8800"), {LOADED}}), EXAMPLE_FRAMES, WHITE},
      {"RgbColorCutShort", HEADER_UP_TO_HEIGHT + "color #ff880\n" + BODY + "eof\n", 0,
       concat({echo(2, 3, 2, "#ff880"), unrecognized("#ff880"), {LOADED}}), EXAMPLE_FRAMES,
       WHITE},
      {"CellColors",
       PALETTE_HEADER + "xox\nx x\ncolors\nr g\n  r\nend\noxo\no o\nend\neof\n", 0,
       concat({echo(2, 3, 2, "green"), {LOADED}}), EXAMPLE_FRAMES, GREEN},
      {"PaletteOfNone", HEADER_UP_TO_HEIGHT + "palette 0\n", -1, badCount("palette", 0)},
      {"PaletteTooLarge", HEADER_UP_TO_HEIGHT + "palette 1001\n", -1,
       concat({{"\tError line 4.  Palette of 1001 colors, at most 1000."},
               badCount("palette", 1001)})},
      {"PaletteEntryWithoutColor", HEADER_UP_TO_HEIGHT + "palette 1\nr\n", -1,
       paletteEntry(5, "r")},
      {"PaletteEntryUnknownColor", HEADER_UP_TO_HEIGHT + "palette 1\nr teal\n", -1,
       paletteEntry(5, "r teal")},
      {"PaletteEntryThreeColors", HEADER_UP_TO_HEIGHT + "palette 1\nr red red red\n", -1,
       paletteEntry(5, "r red red red")},
      {"PaletteKeyTwice", HEADER_UP_TO_HEIGHT + "palette 2\nr red\nr blue\n", -1,
       {"\tError line 6.  Palette key 'r' given twice."}},
      {"PaletteCutOff", HEADER_UP_TO_HEIGHT + "palette 2\nr red\n", -1,
       concat({cutOff(6), badCount("palette", -1)})},
      {"ColorsWithoutPalette", HEADER + "xox\nx x\ncolors\n", -1,
       concat({echo(2, 3, 2, "green"),
               {"\tError line 7.  'colors' without a palette.", CANNOT_ADD}})},
      {"ColorKeyNotInPalette", PALETTE_HEADER + "xox\nx x\ncolors\nrbr\n", -1,
       concat({echo(2, 3, 2, "green"),
               {"\tError line 11.  Key 'b' at column 2 is not in the palette.",
                "\tLine is 'rbr'", CANNOT_ADD}})},
      {"ColorKeysOneShort", PALETTE_HEADER + "xox\nx x\ncolors\nr\n", -1,
       concat({echo(2, 3, 2, "green"), wrongWidth(11, "r", 3)})},
      {"ColorBlockNotClosed", PALETTE_HEADER + "xox\nx x\ncolors\nrgr\nr r\nfin\n", -1,
       concat({echo(2, 3, 2, "green"), wrongLine(13, "end", "fin"), {CANNOT_ADD}})},
  };
  return cases;
}

std::string exampleSpriteFile() {
  return std::string(HEADER_LINES) + BODY_LINES + EOF_LINE;
}

// Order matters and nothing is dropped: parts are appended as given, repeated lines included. An
// empty part adds nothing.
std::vector<std::string> concat(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto &part : parts) {
    all.insert(all.end(), part.begin(), part.end());
  }
  return all;
}

// Used both when the file stops before eof and when eof has no newline after it. This message has
// one space after the line number's full stop where the others have two.
std::vector<std::string> noEof(int line) {
  return {"\tError line " + std::to_string(line) + ". End of file reached or missing newline."};
}

// GoogleTest finds this overload through the argument's namespace and prints the row's name when
// it shows a parameter, instead of falling back to its raw bytes.
void PrintTo(const SpriteFileCase &row, std::ostream *out) {
  *out << row.name;
}

} // namespace vn::test
