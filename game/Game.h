#ifndef GAME_GAME_H
#define GAME_GAME_H

#include <functional>
#include <string>

#include "vantrel/world/Position.h"

namespace vn {
class Object;
}

/// The whole program: starts the engine, shows the splash screen, loads the
/// sprites, makes the menu, runs the game loop and shuts down. `before_run`,
/// when given, runs just before the game loop. The program's exit status:
/// EXIT_FAILURE, with the reason on the terminal and in the log, when start-up fails.
int playGame(const std::function<void()> &before_run = {});

/// Loads the game's sprites from "sprites/<label>-spr.txt", one per label. A
/// file that does not load is named on the terminal with what is wrong in it,
/// and the others are still loaded. -1, said on the terminal and in the log,
/// only when the sprites folder cannot be read: nothing could be played.
int loadGameSprites();

/// Creates the menu, which the world owns from then on.
void createMenu();

/// Creates the objects of a new game: the platforms, the background, the score
/// display and the player with its sword.
void startGame();

/// Gives `object` the sprite loaded under `label`, box included; false, with
/// the object unchanged, when no sprite has that label.
bool setSpriteByLabel(vn::Object &object, const std::string &label);

/// Moves `object` to `where` or, when something solid is in the way there,
/// to the first free cell right of it on the same row.
void moveToFreeCell(vn::Object &object, vn::Position where);

/// A whole number from 0 to `modulus` - 1, each equally likely, from the
/// engine's generator (so that a seed plays the same game on the desktop and
/// in a page). A modulus below 1 (a world of no width or height) gives 0, as a
/// modulus of 1 would.
int randomModulo(int modulus);

#endif
