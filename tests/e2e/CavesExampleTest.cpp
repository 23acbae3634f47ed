// Built only with the examples, which give the program's path.
#ifdef VN_CAVES_PATH

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <sys/wait.h>

#include "e2e/GameRun.h"

namespace vn::e2e {
namespace {

/// A seed whose goblins come into sight of the @ within a few turns.
const char *const SEED = "7";
const int MOST_TURNS_WAITED = 40;

/// What the field of view shows in its colours: cells in sight white and
/// yellow, remembered ones blue; the @ is cyan, a goblin red, a knife's
/// flight magenta.
bool showsStart(const Screen &screen) {
  return screen.shows(CYAN) && screen.shows(YELLOW) && screen.shows(WHITE) && !screen.shows(BLUE);
}
bool showsRemembered(const Screen &screen) {
  return screen.shows(BLUE) && screen.shows(CYAN);
}
bool showsGoblin(const Screen &screen) {
  return screen.shows(RED);
}
bool showsKnife(const Screen &screen) {
  return screen.shows(MAGENTA);
}
bool showsAnything(const Screen &screen) {
  return !screen.isEmpty();
}

class CavesExample : public GameRun {
protected:
  CavesExample() : GameRun(VN_CAVES_PATH) {}
};

TEST_F(CavesExample, WalksSeesRemembersAndThrowsAtAGoblinComingAlongTheDijkstraMap) {
  launch({}, {"--seed", SEED});
  ASSERT_TRUE(waitFor(showsStart)) << lastScreen().describe() << errors();

  for (const char *key : {"Left", "Left", "Left", "Up", "Up", "Up", "Right", "Right", "Right",
                          "Down", "Down", "Down", "Right", "Right", "Right"}) {
    pressKey(key);
  }
  ASSERT_TRUE(waitFor(showsRemembered)) << lastScreen().describe();

  bool goblin_in_sight = false;
  for (int turn = 0; turn < MOST_TURNS_WAITED && !goblin_in_sight; ++turn) {
    pressKey("space");
    const std::optional<Screen> screen = waitFor(showsAnything);
    ASSERT_TRUE(screen) << errors();
    goblin_in_sight = showsGoblin(*screen);
  }
  ASSERT_TRUE(goblin_in_sight) << lastScreen().describe();

  pressKey("t");
  const std::optional<Screen> thrown = waitFor(showsKnife);
  ASSERT_TRUE(thrown) << lastScreen().describe();
  keepPicture(*thrown, "caves");
  pressKey("q");
  expectCleanEnd();
}

TEST(CavesExampleCommandLine, RefusesASeedThatIsNotAWholeNumberBeforeOpeningAWindow) {
  for (const char *arguments : {" --seed x", " --seed -3", " --seed", " 7"}) {
    SCOPED_TRACE(arguments);
    const int status =
        std::system((std::string(VN_CAVES_PATH) + arguments + " 2>/dev/null").c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(2, WEXITSTATUS(status));
  }
}

} // namespace
} // namespace vn::e2e

#endif
