#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "e2e/GameRun.h"

namespace vn::e2e {
namespace {

/// A game left alone may need a few hundred steps to lose its player.
const std::chrono::seconds GAME_OVER_TIMEOUT(180);

/// Where things show on the 80 x 24 grid.
const CellArea SPLASH_NAME_ROWS = {0, 8, Screen::COLUMNS - 1, 15};
const CellArea SCORE_CORNER = {56, 0, Screen::COLUMNS - 1, 2};
const CellArea PLATFORM_ROWS = {0, 13, Screen::COLUMNS - 1, Screen::ROWS - 1};
const CellArea BACKGROUND_ROWS = {0, 16, Screen::COLUMNS - 1, Screen::ROWS - 1};
/// The menu's yellow frame reaches at least this far to every side.
const CellArea MENU_FRAME_REACH = {2, 2, 77, 21};
/// Cells the player must run to the right to show that it runs.
const int RUN_DISTANCE = 2;

/// The green name in the middle rows with the blue insect come up beside it.
bool showsSplash(const Screen &screen) {
  return screen.shows(GREEN, SPLASH_NAME_ROWS) && screen.shows(BLUE, SPLASH_NAME_ROWS) &&
         !screen.shows(YELLOW);
}

bool showsInsect(const Screen &screen) { return screen.shows(BLUE); }

/// The yellow menu frame around the whole window, and no game.
bool showsMenu(const Screen &screen) {
  const std::optional<CellArea> yellow = screen.areaOf(YELLOW);
  return yellow && yellow->left <= MENU_FRAME_REACH.left && yellow->top <= MENU_FRAME_REACH.top &&
         yellow->right >= MENU_FRAME_REACH.right && yellow->bottom >= MENU_FRAME_REACH.bottom &&
         !screen.shows(GREEN) && !screen.shows(WHITE);
}

/// Green platforms, the white player, the blue background and the yellow score.
bool showsGame(const Screen &screen) {
  return screen.shows(GREEN, PLATFORM_ROWS) && screen.shows(WHITE) &&
         screen.shows(BLUE, BACKGROUND_ROWS) && screen.shows(YELLOW, SCORE_CORNER);
}

bool showsSword(const Screen &screen) { return screen.shows(CYAN); }

std::optional<CellArea> playerOn(const Screen &screen) { return screen.areaOf(WHITE); }

/// True once the player is higher than on the screen before: only a jump lifts it.
ScreenCheck playerRises() {
  return [previous_top = std::optional<int>()](const Screen &screen) mutable {
    const std::optional<CellArea> player = playerOn(screen);
    const bool rose = player && previous_top && player->top < *previous_top;
    previous_top = player ? std::optional<int>(player->top) : std::nullopt;
    return rose;
  };
}

/// True once the player stands right of `column`; left alone it drifts left.
ScreenCheck playerRightOf(int column) {
  return [column](const Screen &screen) {
    const std::optional<CellArea> player = playerOn(screen);
    return player && player->left > column;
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

  pressKey("p");
  const std::optional<Screen> game = waitFor(showsGame);
  ASSERT_TRUE(game) << lastScreen().describe();
  EXPECT_FALSE(showsSword(*game)) << "the sword is away until Space";
  keepPicture(*game, "game");

  holdKey("x");
  EXPECT_TRUE(waitFor(playerRises())) << "no jump; " << lastScreen().describe();

  const std::optional<Screen> before_run = waitFor(showsGame);
  ASSERT_TRUE(before_run) << lastScreen().describe();
  holdKey("d");
  EXPECT_TRUE(waitFor(playerRightOf(playerOn(*before_run)->left + RUN_DISTANCE - 1)))
      << "no run to the right; " << lastScreen().describe();

  holdKey("space");
  EXPECT_TRUE(waitFor(showsSword)) << "no sword; " << lastScreen().describe();
  for (const char *key : {"space", "d", "w"}) {
    releaseKey(key);
  }

  // Left alone, the player drifts or falls out of the world.
  EXPECT_TRUE(waitFor(showsMenu, GAME_OVER_TIMEOUT)) << lastScreen().describe();

  pressKey("q");
  expectCleanEnd();
  EXPECT_EQ(log().find("Warning"), std::string::npos) << log();
  EXPECT_EQ(log().find("Error"), std::string::npos) << log();
}

TEST_F(GameRun, QuitDuringAGameReachesTheMenuToEndTheProgram) {
  launch();
  ASSERT_TRUE(waitFor(showsMenu)) << lastScreen().describe();
  pressKey("p");
  ASSERT_TRUE(waitFor(showsGame)) << lastScreen().describe();

  // Q ends the game; its held or released event then reaches the menu.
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
  //holdKey("Return");
  launch();
  const std::optional<Screen> first =
      waitFor([](const Screen &screen) { return showsMenu(screen) || showsInsect(screen); });
  ASSERT_TRUE(first) << lastScreen().describe();
  EXPECT_TRUE(showsMenu(*first)) << "the splash went on; " << first->describe();

  releaseKey("Return");
  pressKey("q");
  expectCleanEnd();
}

} // namespace
} // namespace vn::e2e
