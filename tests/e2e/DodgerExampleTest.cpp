// Built only with the examples, which give the program's path.
#ifdef VN_DODGER_PATH

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "e2e/GameRun.h"

namespace fs = std::filesystem;

namespace vn::e2e {
namespace {

/// Rocks fall near the player, so a player left alone is hit within a few dozen.
const std::chrono::seconds ROUND_TIMEOUT(120);

const std::string DATA_FOLDER = "data";
const std::string SCORES_PATH = "data/vantrel-dodger/scores.txt";

/// Each screen has a colour of its own: the yellow title, the green name
/// prompt, the cyan player and the magenta end of a round.
bool showsTitle(const Screen &screen) {
  return screen.shows(YELLOW);
}
bool showsNameEntry(const Screen &screen) {
  return screen.shows(GREEN);
}
bool showsPlayer(const Screen &screen) {
  return screen.shows(CYAN);
}
bool showsGameOver(const Screen &screen) {
  return screen.shows(MAGENTA);
}

/// A score file left by an earlier run, and the scores of it that must
/// still be there, beside the new one, when the game ends.
struct SavedScores {
  const char *what;
  std::optional<std::string> before;
  std::vector<std::string> kept;
};

void PrintTo(const SavedScores &saved, std::ostream *out) {
  *out << saved.what;
}

class DodgerExample : public GameRun, public ::testing::WithParamInterface<SavedScores> {
protected:
  DodgerExample() : GameRun(VN_DODGER_PATH) {}

  fs::path inRunFolder(const std::string &name) const { return fs::path(runFolder()) / name; }

  void leaveScores(const std::string &content) const {
    fs::create_directories(inRunFolder(SCORES_PATH).parent_path());
    std::ofstream(inRunFolder(SCORES_PATH)) << content;
  }

  void typeKeys(const std::vector<std::string> &keys) {
    for (const std::string &key : keys) {
      pressKey(key);
    }
  }
};

TEST_P(DodgerExample, TypedNameAndScoreAreSavedInTheDataFolder) {
  const SavedScores &saved = GetParam();
  if (saved.before) {
    leaveScores(*saved.before);
  }
  launch({"XDG_DATA_HOME=" + inRunFolder(DATA_FOLDER).string()});

  ASSERT_TRUE(waitFor(showsTitle)) << lastScreen().describe() << errors();
  pressKey("Return");
  ASSERT_TRUE(waitFor(showsNameEntry)) << lastScreen().describe();
  typeKeys({"z", "e", "d", "x", "BackSpace", "Return"});
  ASSERT_TRUE(waitFor(showsPlayer)) << lastScreen().describe();
  const std::optional<Screen> over = waitFor(showsGameOver, ROUND_TIMEOUT);
  ASSERT_TRUE(over) << lastScreen().describe();
  keepPicture(*over, std::string("dodger-over-") + saved.what);
  pressKey("q");
  expectCleanEnd();

  const std::string path = inRunFolder(SCORES_PATH).string();
  const std::vector<std::string> lines = test::readLines(path);
  EXPECT_EQ(lines.size(), saved.kept.size() + 1) << test::readFile(path);
  const std::regex new_score("[0-9]+ zed");
  EXPECT_EQ(
      std::count_if(lines.begin(), lines.end(),
                    [&](const std::string &line) { return std::regex_match(line, new_score); }),
      1)
      << test::readFile(path);
  for (const std::string &score : saved.kept) {
    EXPECT_TRUE(std::find(lines.begin(), lines.end(), score) != lines.end())
        << score << " is missing from\n"
        << test::readFile(path);
  }
}

const SavedScores SAVED_SCORES[] = {
    {"NoFile", std::nullopt, {}},
    {"ScoresAmongLinesThatAreNot",
     "7 ada\nnot a score\n-3 eve\n5 ../../etc\n9 bob extra\n\n4 lin\n",
     {"7 ada", "4 lin"}},
};

INSTANTIATE_TEST_SUITE_P(SavedScores, DodgerExample, ::testing::ValuesIn(SAVED_SCORES),
                         [](const auto &info) { return std::string(info.param.what); });

} // namespace
} // namespace vn::e2e

#endif
