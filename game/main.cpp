#include "game/Game.h"
#include "vantrel/core/GameManager.h"
#include "vantrel/core/LogManager.h"
#include "vantrel/splash/Splash.h"

int main(int, char *[]) {
  vn::LogManager &log_manager = vn::LogManager::getInstance();
  vn::GameManager &game_manager = vn::GameManager::getInstance();
  if (game_manager.startUp() != 0) {
    log_manager.writeError("Error starting game manager!");
    game_manager.shutDown();
    return 0;
  }
  log_manager.setFlush(true);
  vn::splash();
  loadGameSprites();
  createMenu();
  game_manager.run();
  game_manager.shutDown();
  return 0;
}
