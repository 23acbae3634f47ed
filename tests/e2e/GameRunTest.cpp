#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "e2e/GameRun.h"
#include "e2e/GameScreens.h"

namespace vn::e2e {
namespace {

/// A game left alone may need a few hundred steps to lose its player.
const std::chrono::seconds GAME_OVER_TIMEOUT(180);
/// Longer than anything of a game could last over the menu: an explosion
/// lasts ten steps.
const std::chrono::milliseconds MENU_WATCH(1000);

/// Only a jump lifts the player above where it starts; it falls otherwise.
bool playerJumped(const Screen &screen) {
  const std::optional<CellArea> player = playerOn(screen);
  return player && player->top < PLAYER_START.top;
}

/// Something to see at least once while waiting.
struct Sight {
  const char *what;
  ScreenCheck check;
  bool seen;
};

/// True once every sight has been seen on some screen.
ScreenCheck allSeen(std::vector<Sight> &sights) {
  return [&sights](const Screen &screen) {
    bool all = true;
    for (Sight &sight : sights) {
      sight.seen = sight.seen || sight.check(screen);
      all = all && sight.seen;
    }
    return all;
  };
}

TEST_F(GameRun, SplashMenuAndAPlayedGameEndInTheMenuWhoseQuitEndsTheProgram) {
  launch();
  const std::optional<Screen> splash = waitFor(showsSplash);
  ASSERT_TRUE(splash) << lastScreen().describe();
  keepPicture(*splash, "splash");

  // No key: the splash ends by itself.
  const std::optional<Screen> menu = waitFor(showsMenu);
  ASSERT_TRUE(menu) << lastScreen().describe();
  keepPicture(*menu, "menu");

  // The keys are down from the game's first step, before the player can
  // drift off its first platform.
  const char *const play_keys[] = {"w", "space", "d"};
  for (const char *key : play_keys) {
    holdKey(key);
  }
  pressKey("p");
  const std::optional<Screen> game = waitFor(showsGame);
  ASSERT_TRUE(game) << lastScreen().describe();
  keepPicture(*game, "game");
  std::vector<Sight> sights = {{"a jump", playerJumped, false},
                               {"a run", playerRan, false},
                               {"the sword", showsSword, false}};
  waitFor(allSeen(sights));
  for (const Sight &sight : sights) {
    EXPECT_TRUE(sight.seen) << "never saw " << sight.what << "; " << lastScreen().describe();
  }
  for (const char *key : play_keys) {
    releaseKey(key);
  }

  // Left alone, the player drifts or falls out of the world, and nothing of
  // the game stays over the menu: the missiles in the air leave no explosion.
  ASSERT_TRUE(waitFor(showsMenu, GAME_OVER_TIMEOUT)) << lastScreen().describe();
  std::optional<Screen> leftover;
  const auto watch_end = std::chrono::steady_clock::now() + MENU_WATCH;
  waitFor([&leftover, watch_end](const Screen &screen) {
    if (!leftover && showsAroundTheMenu(screen)) {
      leftover = screen;
    }
    return std::chrono::steady_clock::now() >= watch_end;
  });
  EXPECT_FALSE(leftover) << "left over the menu: " << leftover->describe();

  pressKey("q");
  expectCleanEnd();
  EXPECT_EQ(log().find("Warning"), std::string::npos) << log();
  EXPECT_EQ(log().find("Error"), std::string::npos) << log();
  // Nothing on the terminal, not even the driver's lack of vertical sync.
  EXPECT_EQ("", errors());
}

TEST_F(GameRun, QuitDuringAGameReachesTheMenuToEndTheProgram) {
  launch();
  ASSERT_TRUE(waitFor(showsMenu)) << lastScreen().describe();
  pressKey("p");
  const std::optional<Screen> game = waitFor(showsGame);
  ASSERT_TRUE(game) << lastScreen().describe();
  EXPECT_FALSE(showsSword(*game)) << "the sword is away until Space";

  // Q ends the game; the menu then gets its held event, or its released one
  // once Q is let go after the menu shows (or the program has ended).
  holdKey("q");
  waitFor(showsMenu);
  releaseKey("q");
  expectCleanEnd();
}

TEST_F(GameRun, ClosingTheWindowDuringAGameEndsTheProgramCleanly) {
  launch();
  ASSERT_TRUE(waitFor(showsMenu)) << lastScreen().describe();
  pressKey("p");
  ASSERT_TRUE(waitFor(showsGame)) << lastScreen().describe();

  requestClose();
  expectCleanEnd();
}

TEST_F(GameRun, AKeySkipsTheSplashStraightToTheMenu) {
  // Down before the window opens, so the splash sees it in its first step,
  // before the insect is made.
  holdKey("Return");
  launch();
  const std::optional<Screen> first =
      waitFor([](const Screen &screen) { return showsMenu(screen) || showsInsect(screen); });
  ASSERT_TRUE(first) << lastScreen().describe();
  EXPECT_TRUE(showsMenu(*first)) << "the splash went on; " << first->describe();

  releaseKey("Return");
  pressKey("q");
  expectCleanEnd();
}

// Sizes no window can have are refused before the window opens; the game
// then opens the default window and says so.
TEST_F(GameRun, WindowSizesNoWindowCanHaveAreRefusedWithAMessageAndTheDefaultsUsed) {
  const std::string refused[] = {
      "loadConfig(): window_horizontal_pixels 0 not in range [1,16384].  Ignored.",
      "loadConfig(): window_vertical_pixels 100000 not in range [1,16384].  Ignored.",
      "loadConfig(): window_horizontal_chars 100000 not in range [1,1000].  Ignored.",
      "loadConfig(): window_vertical_chars 0 not in range [1,1000].  Ignored."};
  addConfig("window_horizontal_pixels:0,\nwindow_vertical_pixels:100000,\n"
            "window_horizontal_chars:100000,\nwindow_vertical_chars:0,\n");
  launch();
  const std::optional<Screen> menu = waitFor(showsMenu);
  ASSERT_TRUE(menu) << lastScreen().describe();
  EXPECT_EQ(sf::Vector2u(1024, 768), menu->getPicture().getSize());
  pressKey("q");
  expectCleanEnd();
  for (const std::string &message : refused) {
    EXPECT_NE(std::string::npos, errors().find(message)) << message << "\n" << errors();
    EXPECT_NE(std::string::npos, log().find(message)) << message << "\n" << log();
  }
}

// The game plays no sound, so a machine without any audio device runs it all the same.
TEST_F(GameRun, AMachineWithoutAudioPlaysAndQuitsCleanly) {
  launch({"ALSOFT_DRIVERS=no-such-audio-driver"});
  ASSERT_TRUE(waitFor(showsMenu)) << lastScreen().describe();
  pressKey("p");
  ASSERT_TRUE(waitFor(showsGame)) << lastScreen().describe();
  holdKey("q");
  waitFor(showsMenu);
  releaseKey("q");
  expectCleanEnd();
}

} // namespace
} // namespace vn::e2e
