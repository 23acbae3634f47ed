#ifndef VN_E2E_GAME_SCREENS_H
#define VN_E2E_GAME_SCREENS_H

#include "e2e/Screen.h"

namespace vn::e2e {

/// The yellow menu frame around the whole window, and no game.
bool showsMenu(const Screen &screen);

/// Anything drawn in the cells around the menu's picture (the top and bottom
/// rows, the first and last columns), where the menu shows nothing.
bool showsAroundTheMenu(const Screen &screen);

/// Green platforms, the white player, the blue background and the yellow score.
bool showsGame(const Screen &screen);

} // namespace vn::e2e

#endif
