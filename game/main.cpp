#include "engine/GameManager.h"
#include "engine/LogManager.h"
#include "engine/Splash.h"
#include "game/Game.h"

int main(int, char *[]) {
  vn::LogManager &log_manager = vn::LogManager::getInstance();
  vn::GameManager &game_manager = vn::GameManager::getInstance();
  if (game_manager.startUp() != 0) {
    log_manager.writeLog("Error starting game manager!");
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
