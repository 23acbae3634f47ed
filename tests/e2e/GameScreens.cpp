#include "e2e/GameScreens.h"

#include <optional>

namespace vn::e2e {

namespace {

/// Where things show on the 80 x 24 grid.
const CellArea SCORE_CORNER = {56, 0, Screen::COLUMNS - 1, 2};
const CellArea PLATFORM_ROWS = {0, 13, Screen::COLUMNS - 1, Screen::ROWS - 1};
const CellArea BACKGROUND_ROWS = {0, 16, Screen::COLUMNS - 1, Screen::ROWS - 1};
/// The menu's yellow frame reaches at least this far to every side.
const CellArea MENU_FRAME_REACH = {2, 2, 77, 21};
/// The menu's picture is centred, a cell short of every edge.
const CellArea AROUND_THE_MENU[] = {
    {0, 0, Screen::COLUMNS - 1, 0},
    {0, Screen::ROWS - 1, Screen::COLUMNS - 1, Screen::ROWS - 1},
    {0, 0, 0, Screen::ROWS - 1},
    {Screen::COLUMNS - 1, 0, Screen::COLUMNS - 1, Screen::ROWS - 1}};
const Color DRAWN_COLORS[] = {RED, GREEN, YELLOW, BLUE, MAGENTA, CYAN, WHITE};
const CellArea SPLASH_NAME_ROWS = {0, 8, Screen::COLUMNS - 1, 15};
/// Cells the player must run to the right to show that it runs.
const int RUN_DISTANCE = 2;

} // namespace

bool showsSplash(const Screen &screen) {
  return screen.shows(GREEN, SPLASH_NAME_ROWS) && screen.shows(BLUE, SPLASH_NAME_ROWS) &&
         !screen.shows(YELLOW);
}

bool showsInsect(const Screen &screen) {
  return screen.shows(BLUE);
}

bool showsSword(const Screen &screen) {
  return screen.shows(CYAN);
}

std::optional<CellArea> playerOn(const Screen &screen) {
  return screen.areaOf(WHITE);
}

bool playerRan(const Screen &screen) {
  const std::optional<CellArea> player = playerOn(screen);
  return player && player->left >= PLAYER_START.left + RUN_DISTANCE;
}

bool showsMenu(const Screen &screen) {
  const std::optional<CellArea> yellow = screen.areaOf(YELLOW);
  return yellow && yellow->left <= MENU_FRAME_REACH.left && yellow->top <= MENU_FRAME_REACH.top &&
         yellow->right >= MENU_FRAME_REACH.right && yellow->bottom >= MENU_FRAME_REACH.bottom &&
         !screen.shows(GREEN) && !screen.shows(WHITE);
}

bool showsAroundTheMenu(const Screen &screen) {
  for (const CellArea &area : AROUND_THE_MENU) {
    for (Color color : DRAWN_COLORS) {
      if (screen.shows(color, area)) {
        return true;
      }
    }
  }
  return false;
}

bool showsGame(const Screen &screen) {
  return screen.shows(GREEN, PLATFORM_ROWS) && screen.shows(WHITE) &&
         screen.shows(BLUE, BACKGROUND_ROWS) && screen.shows(YELLOW, SCORE_CORNER);
}

} // namespace vn::e2e
