#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "SpriteToolRun.h"
#include "support/TestLog.h"
#include "support/TestRunDir.h"
#include "vantrel/resources/ResourceManager.h"
#include "vantrel/resources/Sprite.h"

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

struct MakeCase {
  const char *name;
  std::string text;
  std::vector<std::string> options;
  int width;
  int height;
  /// Each frame's rows, joined.
  std::vector<std::string> frames;
  Color color = WHITE;
};

void PrintTo(const MakeCase &row, std::ostream *out) {
  *out << row.name;
}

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
};

class MakeCaseTest : public ::testing::TestWithParam<MakeCase> {
protected:
  void SetUp() override {
    startLog(LogPrefix::HIDDEN);
    ResourceManager::getInstance().startUp();
  }

  void TearDown() override {
    ResourceManager::getInstance().shutDown();
    stopLog();
  }

  TestRunDir run_dir;
};

TEST_P(MakeCaseTest, TheEngineLoadsTheTextPadded) {
  const MakeCase &row = GetParam();
  run_dir.writeFile(TEXT_FILE, row.text);
  std::vector<std::string> arguments = {"make", TEXT_FILE, "--output", SPRITE_FILE};
  arguments.insert(arguments.end(), row.options.begin(), row.options.end());

  SpriteToolRun run(arguments);

  ASSERT_EQ(run.getStatus(), TOOL_DONE) << ::testing::PrintToString(run.getErrors());
  ASSERT_EQ(ResourceManager::getInstance().loadSprite(SPRITE_FILE, "art"), 0);
  const Sprite &sprite = *ResourceManager::getInstance().getSprite("art");
  EXPECT_EQ(sprite.getWidth(), row.width);
  EXPECT_EQ(sprite.getHeight(), row.height);
  EXPECT_EQ(sprite.getColor(), row.color);
  std::vector<std::string> frames;
  for (int i = 0; i < sprite.getFrameCount(); i++) {
    frames.push_back(sprite.getFrame(i).getString());
  }
  EXPECT_EQ(frames, row.frames);
  EXPECT_EQ(run.getOutput().size(), 1U);
}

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
    EXPECT_FALSE(std::filesystem::exists(SPRITE_FILE));
  }

  TestRunDir run_dir;
};

TEST_F(MakeTest, NonAsciiIsReportedWhereItIsAndNothingIsWritten) {
  expectRefused("caf\xc3\xa9\n\tok \xe2\x96\x88\x07\n\xff\n", {},
                {"art.txt:1:4: error: '\xc3\xa9' (U+00E9) cannot be drawn: the engine draws "
                 "printable ASCII only",
                 "art.txt:2:12: error: '\xe2\x96\x88' (U+2588) cannot be drawn: the engine draws "
                 "printable ASCII only",
                 "art.txt:2:13: error: control character 0x07 cannot be drawn: the engine draws "
                 "printable ASCII only",
                 "art.txt:3:1: error: byte 0xff cannot be drawn: the engine draws printable ASCII "
                 "only"});
}

TEST_F(MakeTest, BlankTextIsRefused) {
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

  SpriteToolRun run = SpriteToolRun::shell("\"$TOOL\" make --color red < art.txt");

  EXPECT_EQ(run.getStatus(), TOOL_DONE);
  EXPECT_EQ(run.getOutputText(), "frames 1\nwidth 2\nheight 2\ncolor red\nab\nc \nend\neof\n");
}

TEST_F(MakeTest, BadOptionsAreUsageErrors) {
  run_dir.writeFile(TEXT_FILE, "ab\n");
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
