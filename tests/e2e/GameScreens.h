#ifndef VN_E2E_GAME_SCREENS_H
#define VN_E2E_GAME_SCREENS_H

#include <optional>

#include "e2e/Screen.h"

namespace vn::e2e {

/// The player starts at cell (10, 10), its 3 x 4 figure centred there.
const CellArea PLAYER_START = {9, 8, 11, 11};

/// The green name in the middle rows with the blue insect come up beside it.
bool showsSplash(const Screen &screen);

/// The splash's blue insect.
bool showsInsect(const Screen &screen);

/// The cyan sword, out.
bool showsSword(const Screen &screen);

/// Where the white player is.
std::optional<CellArea> playerOn(const Screen &screen);

/// Only running takes the player right of where it starts; it drifts left otherwise.
bool playerRan(const Screen &screen);

/// The yellow menu frame around the whole window, and no game.
bool showsMenu(const Screen &screen);

/// Anything drawn in the cells around the menu's picture (the top and bottom
/// rows, the first and last columns), where the menu shows nothing.
bool showsAroundTheMenu(const Screen &screen);

/// Green platforms, the white player, the blue background and the yellow score.
bool showsGame(const Screen &screen);

} // namespace vn::e2e

#endif
