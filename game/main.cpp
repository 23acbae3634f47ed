#include <cstdlib>

#include "game/Game.h"
#include "vantrel/core/GameManager.h"
#include "vantrel/core/LogManager.h"
#include "vantrel/splash/Splash.h"

namespace {

/// Stops the engine after a failed start; the exit status tells scripts and launchers.
int failStart(const char *message) {
  vn::LogManager::getInstance().writeError("%s", message);
  vn::GameManager::getInstance().shutDown();
  return EXIT_FAILURE;
}

} // namespace

int main(int, char *[]) {
  vn::LogManager &log_manager = vn::LogManager::getInstance();
  vn::GameManager &game_manager = vn::GameManager::getInstance();
  // From the first line on, so that what start-up wrote survives a crash in it.
  log_manager.setFlush(true);
  if (game_manager.startUp() != 0) {
    return failStart("Error starting game manager!");
  }
  vn::splash();
  if (loadGameSprites() != 0) {
    return failStart("Error loading the game's sprites!");
  }
  createMenu();
  game_manager.run();
  game_manager.shutDown();
  return EXIT_SUCCESS;
}
