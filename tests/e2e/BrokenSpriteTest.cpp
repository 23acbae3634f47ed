#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/GameRun.h"
#include "e2e/GameScreens.h"

namespace vn::e2e {
namespace {

const char *const MENU_FILE = "menu-spr.txt";
const std::string MENU_PATH = std::string("sprites/") + MENU_FILE;
const std::string CANNOT_ADD_FRAME = "ResourceManager::loadSprite(): Cannot add frame!";
const std::string MENU_WITHOUT_SPRITE = "Menu::Menu(): Warning! Sprite 'menu' not found";

/// The shipped menu sprite file, one string a line.
std::vector<std::string> shippedMenuLines() {
  std::istringstream file(test::readFile(std::string(VN_SOURCE_DIR) + "/" + MENU_PATH));
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) {
    lines.push_back(line);
  }
  return lines;
}

std::string joinLines(const std::vector<std::string> &lines) {
  std::string text;
  for (const std::string &line : lines) {
    text += line + '\n';
  }
  return text;
}

/// The menu sprite file with one of a modder's mistakes, and what the game says of it.
struct BrokenSprite {
  const char *name;
  /// Spoils the shipped file's lines (line n of the file is lines[n - 1]).
  std::function<void(std::vector<std::string> &lines)> spoil;
  /// Log messages, in order, each the whole of a line after its time and step.
  std::vector<std::string> log;
  /// What the terminal shows; empty when the sprite loads after all.
  std::string terminal;
};

void PrintTo(const BrokenSprite &sprite, std::ostream *out) {
  *out << sprite.name;
}

const std::string FIRST_FRAME_TOP = shippedMenuLines()[4];
const std::string SHORT_TOP = FIRST_FRAME_TOP.substr(0, FIRST_FRAME_TOP.size() - 1);

const std::vector<BrokenSprite> BROKEN_SPRITES = {
    {"ShortFrameLine",
     [](std::vector<std::string> &lines) { lines[4] = SHORT_TOP; },
     {"\tError line 5.  Width 77 of 78.", "\tLine is '" + SHORT_TOP + "'", CANNOT_ADD_FRAME,
      MENU_WITHOUT_SPRITE},
     MENU_PATH + ":5: error: width 77 of 78: '" + SHORT_TOP + "'"},
    {"MissingEnd",
     [](std::vector<std::string> &lines) { lines.erase(lines.begin() + 26); },
     {"\tError line 27.  Expected 'end'.", "\tLine is '" + FIRST_FRAME_TOP + "'.", CANNOT_ADD_FRAME,
      MENU_WITHOUT_SPRITE},
     MENU_PATH + ":27: error: expected 'end' after frame 1, have '" + FIRST_FRAME_TOP +
         "' (more lines than the height?)"},
    {"MissingEof",
     [](std::vector<std::string> &lines) { lines.pop_back(); },
     {"\tError line 51. End of file reached or missing newline.", MENU_WITHOUT_SPRITE},
     MENU_PATH + ":51: error: end of file reached or missing newline, expected 'eof'"},
    {"EmptyFile",
     [](std::vector<std::string> &lines) { lines.clear(); },
     {"\tError line 1.  Unexpected end of file.", MENU_WITHOUT_SPRITE},
     MENU_PATH + ":1: error: unexpected end of file, expected 'frames N'"},
    {"HugeFrameCount",
     [](std::vector<std::string> &lines) { lines[0] = "frames 2000000000"; },
     {"\tError line 51.  Width 3 of 78.", "\tLine is 'eof'", CANNOT_ADD_FRAME, MENU_WITHOUT_SPRITE},
     MENU_PATH + ":51: error: width 3 of 78: 'eof'"},
    // A warning only: the menu is drawn in the default colour.
    {"UnknownColor",
     [](std::vector<std::string> &lines) { lines[3] = "color orange"; },
     {"ResourceManager::loadSprite(): Unrecognized color 'orange'",
      "  Valid colors are: black, red, green, yellow,",
      "                    blue, magenta, cyan and white."},
     ""},
};

/// A log line's message: the line without its time and step count.
std::string messageOf(const std::string &line) {
  static const std::regex PREFIX(R"(^\d\d:\d\d:\d\d +-?\d+ )");
  return std::regex_replace(line, PREFIX, "", std::regex_constants::format_first_only);
}

/// Whether `text` has lines that are exactly `messages`, in that order, once
/// each line is read through `message_of`.
bool holdsInOrder(const std::string &text, const std::vector<std::string> &messages,
                  std::string (*message_of)(const std::string &) = messageOf) {
  std::istringstream lines(text);
  auto next = messages.begin();
  for (std::string line; next != messages.end() && std::getline(lines, line);) {
    if (message_of(line) == *next) {
      ++next;
    }
  }
  return next == messages.end();
}

std::string wholeLine(const std::string &line) {
  return line;
}

class BrokenSpriteTest : public GameRun, public testing::WithParamInterface<BrokenSprite> {};

// A modder's broken file spoils only its own sprite: the game still starts,
// plays and quits as usual, and both the log and the terminal say what is wrong.
TEST_P(BrokenSpriteTest, TheGameStillPlaysAndTheLogAndTerminalSayWhy) {
  const BrokenSprite &broken = GetParam();
  std::vector<std::string> lines = shippedMenuLines();
  broken.spoil(lines);
  replaceSprite(MENU_FILE, joinLines(lines));

  // Held from the start: it skips the splash, and the menu starts a game with it.
  holdKey("p");
  launch();
  ASSERT_TRUE(waitFor(showsGame)) << lastScreen().describe() << log();
  releaseKey("p");
  holdKey("q");
  expectCleanEnd();
  releaseKey("q");

  EXPECT_TRUE(holdsInOrder(log(), broken.log)) << log();
  if (broken.terminal.empty()) {
    EXPECT_EQ(errors().find(MENU_PATH), std::string::npos) << errors();
  } else {
    EXPECT_TRUE(holdsInOrder(errors(), {broken.terminal}, wholeLine)) << errors();
  }
}

INSTANTIATE_TEST_SUITE_P(MenuSpriteFiles, BrokenSpriteTest, testing::ValuesIn(BROKEN_SPRITES),
                         [](const testing::TestParamInfo<BrokenSprite> &info) {
                           return std::string(info.param.name);
                         });

} // namespace
} // namespace vn::e2e
