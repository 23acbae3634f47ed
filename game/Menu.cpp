/*
 * Turns key presses on the title screen into starting a game or ending the program. Starting
 * creates the game's objects and deactivates this one, which stays in the world until Player's
 * destructor finds it by type and activates it again.
 */
#include "game/Menu.h"

#include "game/Game.h"
#include "vantrel/core/GameManager.h"
#include "vantrel/core/LogManager.h"
#include "vantrel/input/EventKeyboard.h"

Menu::Menu() {
  setType(TYPE);
  if (setSpriteByLabel(*this, SPRITE_LABEL)) {
    setSpriteSlowdown(SPRITE_SLOWDOWN);
  } else {
    vn::LogManager::getInstance().writeLog("Menu::Menu(): Warning! Sprite '%s' not found",
                                           SPRITE_LABEL.c_str());
  }
  registerInterest(vn::KEYBOARD_EVENT);
  setLocation(vn::CENTER_CENTER);
}

int Menu::eventHandler(const vn::Event *event) {
  if (event->getType() != vn::KEYBOARD_EVENT) {
    return 0;
  }
  const auto *keyboard_event = static_cast<const vn::EventKeyboard *>(event);
  switch (keyboard_event->getKey()) {
  case vn::KEY_P:
    startGame();
    setActive(false);
    break;
  case vn::KEY_Q:
    vn::GameManager::getInstance().setGameOver(true);
    break;
  // Other keys do nothing, yet still count as handled.
  default:
    break;
  }
  return 1;
}

void Menu::draw() {
  Object::draw();
}
