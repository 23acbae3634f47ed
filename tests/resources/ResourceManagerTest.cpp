#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "ResourceFixture.h"
#include "vantrel/resources/Sprite.h"

namespace vn::test {
namespace {

const char *const FILE_NAME = "sprite.txt";
const char *const LABEL = "sprite";
const char *const LOADED = "ResourceManager::loadSprite(): Sprite 'sprite' successfully loaded";
const char *const CANNOT_ADD = "ResourceManager::loadSprite(): Cannot add frame!";
const char *const OPENED = "ResourceManager::loadSprite(): Opened file 'sprite.txt'";
const int TRACE_LEVEL = 10;

const std::string HEADER = "frames 2\nwidth 3\nheight 2\ncolor green\n";
const std::string BODY = "xox\nx x\nend\noxo\no o\nend\n";
const std::string EXAMPLE = HEADER + BODY + "eof\n";

std::string withCrLf(const std::string &text) {
  std::string result;
  for (char c : text) {
    result += c == '\n' ? "\r\n" : std::string(1, c);
  }
  return result;
}

std::vector<std::string> concat(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto &part : parts) {
    all.insert(all.end(), part.begin(), part.end());
  }
  return all;
}

/// The level-5 lines that repeat a header read in full.
std::vector<std::string> echo(int frames, int width, int height, const std::string &color) {
  return {"                               Frames: " + std::to_string(frames),
          "                                Width: " + std::to_string(width),
          "                               Height: " + std::to_string(height),
          "                                Color: " + color};
}

std::vector<std::string> unrecognized(const std::string &color) {
  return {"ResourceManager::loadSprite(): Unrecognized color '" + color + "'",
          "  Valid colors are: black, red, green, yellow,",
          "                    blue, magenta, cyan and white."};
}

std::vector<std::string> badCount(const std::string &keyword, long value) {
  return {"ResourceManager::loadSprite(): error readLineInt().  " + keyword + " " +
          std::to_string(value)};
}

std::vector<std::string> expected(int line, const std::string &keyword, const std::string &have) {
  return {"\tError line " + std::to_string(line) + ".  Expected '" + keyword + " #'",
          "\tHave '" + have + "'"};
}

std::vector<std::string> cutOff(int line) {
  return {"\tError line " + std::to_string(line) + ".  Unexpected end of file."};
}

std::vector<std::string> noEof(int line) {
  return {"\tError line " + std::to_string(line) + ". End of file reached or missing newline."};
}

std::vector<std::string> wrongWidth(int line, const std::string &text, int width) {
  return {"\tError line " + std::to_string(line) + ".  Width " + std::to_string(text.size()) +
              " of " + std::to_string(width) + ".",
          "\tLine is '" + text + "'", CANNOT_ADD};
}

std::vector<std::string> wrongLine(int line, const std::string &want, const std::string &text) {
  return {"\tError line " + std::to_string(line) + ".  Expected '" + want + "'.",
          "\tLine is '" + text + "'."};
}

int openFileCount() {
  int count = 0;
  for (const auto &entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    (void)entry;
    count++;
  }
  return count;
}

struct SpriteFileCase {
  const char *name;
  std::string content;
  int result;
  /// Every line logged at level 10 after the one saying the file was opened.
  std::vector<std::string> log;
  std::vector<std::string> frames = {};
  Color color = WHITE;
};

void PrintTo(const SpriteFileCase &row, std::ostream *out) {
  *out << row.name;
}

const std::string LONG_LINE(1000000, 'x');
const std::vector<std::string> EXAMPLE_FRAMES = {"xoxx x", "oxoo o"};

const std::vector<SpriteFileCase> SPRITE_FILE_CASES = {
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
    {"WordsAfterTheCount", "frames 2 or more\nwidth 3\nheight 2\ncolor green\n" + BODY + "eof\n", 0,
     concat({echo(2, 3, 2, "green"), {LOADED}}), EXAMPLE_FRAMES, GREEN},
    {"TabSeparator", "frames\t2\nwidth 3\nheight 2\ncolor green\n" + BODY + "eof\n", 0,
     concat({echo(2, 3, 2, "green"), {LOADED}}), EXAMPLE_FRAMES, GREEN},
    {"BlanksAndSignBeforeTheCount", "frames  +2\nwidth 3\nheight 2\ncolor green\n" + BODY + "eof\n",
     0, concat({echo(2, 3, 2, "green"), {LOADED}}), EXAMPLE_FRAMES, GREEN},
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
    {"CountBeyondInt", "frames 99999999999\nwidth 3\nheight 2\ncolor green\n" + BODY + "eof\n", -1,
     concat({echo(2147483647, 3, 2, "green"), {CANNOT_ADD}})},
    {"NegativeCountBeyondInt", "frames -99999999999\n", -1, badCount("frames", -2147483648L)},
    {"VeryLongFrameLine", HEADER + LONG_LINE + "\n", -1,
     concat({echo(2, 3, 2, "green"), wrongWidth(5, LONG_LINE, 3)})},
};

class SpriteFileTest : public ResourceTest, public ::testing::WithParamInterface<SpriteFileCase> {};

TEST_P(SpriteFileTest, LoadsOrFailsLeavingTheManagerAsItWas) {
  const SpriteFileCase &row = GetParam();
  run_dir.writeFile("kept.txt", EXAMPLE);
  ASSERT_EQ(resources().loadSprite("kept.txt", "kept"), 0);
  Sprite *kept = resources().getSprite("kept");
  run_dir.writeFile(FILE_NAME, row.content);
  LogManager::getInstance().setLogLevel(TRACE_LEVEL);
  markLog();
  const int files_open = openFileCount();

  EXPECT_EQ(resources().loadSprite(FILE_NAME, LABEL), row.result);

  EXPECT_EQ(logSinceMark(), concat({{OPENED}, row.log}));
  EXPECT_EQ(openFileCount(), files_open);
  EXPECT_EQ(resources().getSprite("kept"), kept);
  Sprite *sprite = resources().getSprite(LABEL);
  if (row.result != 0) {
    EXPECT_EQ(sprite, nullptr);
    return;
  }
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->getLabel(), LABEL);
  EXPECT_EQ(sprite->getWidth(), 3);
  EXPECT_EQ(sprite->getHeight(), 2);
  EXPECT_EQ(sprite->getColor(), row.color);
  ASSERT_EQ(sprite->getFrameCount(), static_cast<int>(row.frames.size()));
  for (int i = 0; i < sprite->getFrameCount(); i++) {
    EXPECT_EQ(sprite->getFrame(i).getString(), row.frames[i]);
    EXPECT_EQ(sprite->getFrame(i).getWidth(), 3);
    EXPECT_EQ(sprite->getFrame(i).getHeight(), 2);
  }
}

INSTANTIATE_TEST_SUITE_P(SpriteFiles, SpriteFileTest, ::testing::ValuesIn(SPRITE_FILE_CASES),
                         [](const auto &info) { return std::string(info.param.name); });

/// A sprite file of `frames` blocks of `height` rows "ab".
std::string spriteFile(int frames, int height, const std::string &last_line) {
  std::string text = "frames " + std::to_string(frames) + "\nwidth 2\nheight " +
                     std::to_string(height) + "\ncolor blue\n";
  for (int frame = 0; frame < frames; frame++) {
    for (int row = 0; row < height; row++) {
      text += "ab\n";
    }
    text += "end\n";
  }
  return text + last_line;
}

using SpriteFileLoadTest = ResourceTest;

TEST_F(SpriteFileLoadTest, MissingNewlineAfterEofNamesTheLastLine) {
  const struct {
    int frames;
    int height;
  } sizes[] = {{1, 1}, {3, 2}, {2, 5}};
  for (const auto &size : sizes) {
    SCOPED_TRACE(std::to_string(size.frames) + " x " + std::to_string(size.height));
    run_dir.writeFile(FILE_NAME, spriteFile(size.frames, size.height, "eof"));
    markLog();
    EXPECT_EQ(resources().loadSprite(FILE_NAME, LABEL), -1);
    EXPECT_EQ(logSinceMark(), noEof(4 + size.frames * (size.height + 1) + 1));
    run_dir.writeFile(FILE_NAME, spriteFile(size.frames, size.height, "eof\n"));
    EXPECT_EQ(resources().loadSprite(FILE_NAME, LABEL), 0);
    EXPECT_EQ(resources().getSprite(LABEL)->getFrameCount(), size.frames);
    EXPECT_EQ(resources().unloadSprite(LABEL), 0);
  }
}

TEST_F(SpriteFileLoadTest, SameLabelTwiceFindsTheOlderFirst) {
  run_dir.writeFile("green.txt", EXAMPLE);
  run_dir.writeFile("blue.txt", spriteFile(1, 1, "eof\n"));
  ASSERT_EQ(resources().loadSprite("green.txt", LABEL), 0);
  ASSERT_EQ(resources().loadSprite("blue.txt", LABEL), 0);

  ASSERT_NE(resources().getSprite(LABEL), nullptr);
  EXPECT_EQ(resources().getSprite(LABEL)->getColor(), GREEN);
  EXPECT_EQ(resources().unloadSprite(LABEL), 0);
  ASSERT_NE(resources().getSprite(LABEL), nullptr);
  EXPECT_EQ(resources().getSprite(LABEL)->getColor(), BLUE);
  EXPECT_EQ(resources().unloadSprite(LABEL), 0);
  EXPECT_EQ(resources().getSprite(LABEL), nullptr);
  markLog();
  EXPECT_EQ(resources().unloadSprite(LABEL), -1);
  EXPECT_EQ(logSinceMark(), std::vector<std::string>());
}

TEST_F(SpriteFileLoadTest, UnloadKeepsTheOthersInOrder) {
  run_dir.writeFile(FILE_NAME, EXAMPLE);
  for (const char *label : {"a", "b", "c", "b"}) {
    ASSERT_EQ(resources().loadSprite(FILE_NAME, label), 0);
  }
  Sprite *a = resources().getSprite("a");
  Sprite *c = resources().getSprite("c");
  EXPECT_EQ(resources().unloadSprite("b"), 0);
  EXPECT_EQ(resources().getSprite("a"), a);
  EXPECT_EQ(resources().getSprite("c"), c);
  ASSERT_NE(resources().getSprite("b"), nullptr);
  EXPECT_EQ(resources().unloadSprite("a"), 0);
  EXPECT_EQ(resources().getSprite("c"), c);
  EXPECT_EQ(resources().getSprite("a"), nullptr);
}

TEST_F(SpriteFileLoadTest, RefusesTheThousandAndFirstBeforeOpeningTheFile) {
  run_dir.writeFile(FILE_NAME, EXAMPLE);
  for (int i = 0; i < MAX_SPRITES; i++) {
    ASSERT_EQ(resources().loadSprite(FILE_NAME, std::to_string(i)), 0);
  }
  LogManager::getInstance().setLogLevel(TRACE_LEVEL);
  markLog();
  EXPECT_EQ(resources().loadSprite("absent.txt", LABEL), -1);
  EXPECT_EQ(logSinceMark(),
            std::vector<std::string>(
                {"ResourceManager::loadSprite(): Unable to add more Sprites (max is 1000)", ""}));
  EXPECT_EQ(resources().getSprite(LABEL), nullptr);
  EXPECT_NE(resources().getSprite("999"), nullptr);

  ASSERT_EQ(resources().unloadSprite("0"), 0);
  EXPECT_EQ(resources().loadSprite(FILE_NAME, LABEL), 0);
}

TEST_F(SpriteFileLoadTest, UnreadableFileIsReported) {
  markLog();
  EXPECT_EQ(resources().loadSprite("absent.txt", LABEL), -1);
  EXPECT_EQ(logSinceMark(), std::vector<std::string>(
                                {"ResourceManager::loadSprite(): Cannot open file 'absent.txt'"}));
}

TEST_F(SpriteFileLoadTest, StoppedManagerRefusesLoadAndUnload) {
  run_dir.writeFile(FILE_NAME, EXAMPLE);
  ASSERT_EQ(resources().loadSprite(FILE_NAME, LABEL), 0);
  resources().shutDown();
  markLog();
  EXPECT_EQ(resources().loadSprite(FILE_NAME, LABEL), -1);
  EXPECT_EQ(resources().unloadSprite(LABEL), -1);
  EXPECT_EQ(logSinceMark(), std::vector<std::string>(2, "ResourceManager not started!"));
  EXPECT_EQ(resources().getSprite(LABEL), nullptr);
}

TEST_F(SpriteFileLoadTest, ShutDownLeavesNoSprite) {
  run_dir.writeFile(FILE_NAME, EXAMPLE);
  for (const char *label : {"a", "b", "c"}) {
    ASSERT_EQ(resources().loadSprite(FILE_NAME, label), 0);
  }
  resources().shutDown();
  resources().startUp();
  for (const char *label : {"a", "b", "c"}) {
    EXPECT_EQ(resources().getSprite(label), nullptr);
  }
}

} // namespace
} // namespace vn::test
