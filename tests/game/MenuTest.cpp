/*
 * Drives the menu through a whole game cycle by key events: P starts a game, Q gives a running
 * game up, and Q at the menu ends the loop. The fixture makes the menu once and keeps a pointer to
 * it, which stays valid across a game because starting one deactivates the menu and giving up
 * reactivates it. Some tests step the engine, others send one event and look at the result at
 * once.
 */
#include <gtest/gtest.h>

#include "GameWorld.h"
#include "game/Background.h"
#include "game/Game.h"
#include "game/Menu.h"
#include "game/Platform.h"
#include "game/Player.h"
#include "game/Points.h"
#include "game/Sword.h"
#include "vantrel/core/EventStep.h"
#include "vantrel/core/GameManager.h"
#include "vantrel/input/EventKeyboard.h"
#include "vantrel/world/EventView.h"
#include "vantrel/world/ObjectListIterator.h"
#include "vantrel/world/WorldManager.h"

namespace game_test {
namespace {

class MenuTest : public GameWorld {
protected:
  void SetUp() override {
    GameWorld::SetUp();
    createMenu();
    menu = onlyObjectOfType(Menu::TYPE);
  }

  vn::Object *menu = nullptr;
};

TEST_F(MenuTest, StartsAGameAndStepsAside) {
  stepPressing(vn::KEY_P);

  EXPECT_FALSE(menu->isActive());
  EXPECT_EQ(objectsOfType(Platform::TYPE).size(), 19u);
  EXPECT_EQ(objectsOfType(Background::TYPE).size(), 1u);
  EXPECT_EQ(objectsOfType(Player::TYPE).size(), 1u);
  EXPECT_EQ(objectsOfType(Sword::TYPE).size(), 1u);
  EXPECT_EQ(score(), 0);
  EXPECT_FALSE(vn::GameManager::getInstance().getGameOver());
}

TEST_F(MenuTest, QuitEndsTheLoop) {
  sendKey(vn::KEY_Q, vn::KEYBOARD_RELEASED);

  EXPECT_TRUE(vn::GameManager::getInstance().getGameOver());
  EXPECT_TRUE(objectsOfType(Player::TYPE).empty());
}

TEST_F(MenuTest, HandlesEveryKeyButActsOnlyOnItsOwn) {
  for (vn::Key key : {vn::KEY_A, vn::KEY_SPACE, vn::KEY_ESCAPE}) {
    vn::EventKeyboard keyboard_event;
    keyboard_event.setKey(key);
    keyboard_event.setKeyboardAction(vn::KEYBOARD_PRESSED);
    // The return value 1 means handled: keyboard events get it even for keys without a meaning
    // here, while the step event below gets 0.
    EXPECT_EQ(menu->eventHandler(&keyboard_event), 1) << "key " << key;
  }
  const vn::EventStep step_event;
  EXPECT_EQ(menu->eventHandler(&step_event), 0);

  EXPECT_TRUE(menu->isActive());
  EXPECT_TRUE(objectsOfType(Player::TYPE).empty());
  EXPECT_FALSE(vn::GameManager::getInstance().getGameOver());
}

TEST_F(MenuTest, GivingUpLeavesTheMenuAloneAndANewGameStartsAtZero) {
  stepPressing(vn::KEY_P);
  // The id is kept instead of the pointer, because giving up deletes this player.
  const int first_player = onlyObjectOfType(Player::TYPE)->getId();
  const vn::EventView points(Points::SCORE_TAG, 3, true);
  vn::WorldManager::getInstance().onEvent(&points);
  ASSERT_EQ(score(), 3);

  stepPressing(vn::KEY_Q);

  const vn::ObjectList left = vn::WorldManager::getInstance().getAllObjects(true);
  ASSERT_EQ(left.getCount(), 1);
  EXPECT_EQ(vn::ObjectListIterator(&left).currentObject(), menu);
  EXPECT_TRUE(menu->isActive());

  sendKey(vn::KEY_P, vn::KEYBOARD_PRESSED);

  EXPECT_EQ(score(), 0);
  EXPECT_NE(onlyObjectOfType(Player::TYPE)->getId(), first_player);
  EXPECT_FALSE(menu->isActive());
}

TEST_F(MenuTest, QuitKeyStillDownWhenTheMenuReturnsEndsTheLoop) {
  stepPressing(vn::KEY_P);
  stepPressing(vn::KEY_Q);
  ASSERT_FALSE(vn::GameManager::getInstance().getGameOver());

  // The press above ended the game but not the loop; the same key, still down in the next step,
  // now reaches the active menu and quits.
  stepHolding(vn::KEY_Q);

  EXPECT_TRUE(vn::GameManager::getInstance().getGameOver());
}

} // namespace
} // namespace game_test
