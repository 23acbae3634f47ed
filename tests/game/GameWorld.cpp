/*
 * Runs the engine's singletons by hand, so that a test decides what each loop iteration sees.
 * SetUp brings the engine up, the step and key functions feed events straight to the managers, and
 * the queries read the outcome back from the world. Objects found this way belong to the world and
 * may be gone after the next update.
 */
#include "GameWorld.h"

#include <filesystem>

#include "game/Game.h"
#include "game/Points.h"
#include "vantrel/core/Config.h"
#include "vantrel/core/EventStep.h"
#include "vantrel/core/GameManager.h"
#include "vantrel/core/LogManager.h"
#include "vantrel/grid/Random.h"
#include "vantrel/input/EventKeyboard.h"
#include "vantrel/input/InputManager.h"
#include "vantrel/world/Box.h"
#include "vantrel/world/ObjectListIterator.h"
#include "vantrel/world/WorldManager.h"

namespace game_test {

void GameWorld::SetUp() {
  // The config file and the sprites link come first, so both are in place when the engine starts.
  run_dir.writeFile(vn::CONFIG_FILENAME, "headless:true,\n");
  std::filesystem::create_directory_symlink(VN_SOURCE_DIR "/sprites", "sprites");
  ASSERT_EQ(vn::GameManager::getInstance().startUp(), 0);
  // logText reads the file from disk while the engine still runs, so messages must not wait in a
  // buffer.
  vn::LogManager::getInstance().setFlush(true);
  if (size_world) {
    const vn::Box window_sized(vn::Position(0, 0), WORLD_WIDTH, WORLD_HEIGHT);
    vn::WorldManager::getInstance().setBoundary(window_sized);
    vn::WorldManager::getInstance().setView(window_sized);
  }
  vn::GameManager::getInstance().getRandom().seed(SEED);
  if (load_sprites) {
    loadGameSprites();
  }
}

void GameWorld::TearDown() {
  vn::GameManager::getInstance().shutDown();
}

void GameWorld::step() {
  // The count is raised after use, so the first step event carries 0.
  const vn::EventStep step_event(step_count++);
  vn::GameManager::getInstance().onEvent(&step_event);
  vn::WorldManager::getInstance().update();
}

void GameWorld::sendKey(vn::Key key, vn::KeyboardAction action) {
  vn::EventKeyboard keyboard_event;
  keyboard_event.setKey(key);
  keyboard_event.setKeyboardAction(action);
  vn::InputManager::getInstance().onEvent(&keyboard_event);
}

void GameWorld::stepPressing(vn::Key key) {
  sendKey(key, vn::KEYBOARD_PRESSED);
  stepHolding(key);
}

void GameWorld::stepHolding(vn::Key key) {
  sendKey(key, vn::KEYBOARD_HELD);
  step();
}

std::vector<vn::Object *> GameWorld::objectsOfType(const std::string &type) const {
  std::vector<vn::Object *> found;
  // Passing true also finds the menu while a game runs, when it is inactive.
  const vn::ObjectList objects = vn::WorldManager::getInstance().getAllObjects(true);
  for (vn::ObjectListIterator it(&objects); !it.isDone(); it.next()) {
    if (it.currentObject()->getType() == type) {
      found.push_back(it.currentObject());
    }
  }
  return found;
}

vn::Object *GameWorld::onlyObjectOfType(const std::string &type) const {
  const std::vector<vn::Object *> found = objectsOfType(type);
  // GoogleTest's ASSERT macros need a void function, hence EXPECT. None found gives null, several
  // give the first, both with a recorded failure.
  EXPECT_EQ(found.size(), 1u) << "objects of type " << type;
  return found.empty() ? nullptr : found.front();
}

// Goes by id, so it can be asked after a deletion, when a pointer would dangle.
bool GameWorld::exists(int id) const {
  return vn::WorldManager::getInstance().objectWithId(id) != nullptr;
}

int GameWorld::score() const {
  const vn::ObjectList objects = vn::WorldManager::getInstance().getAllObjects(true);
  for (vn::ObjectListIterator it(&objects); !it.isDone(); it.next()) {
    if (const auto *points = dynamic_cast<const Points *>(it.currentObject())) {
      return points->getValue();
    }
  }
  return -1;
}

std::string GameWorld::logText() const {
  return vn::test::readFile(vn::LOGFILE_NAME);
}

} // namespace game_test
