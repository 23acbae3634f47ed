#ifndef GAME_TEST_GAME_WORLD_H
#define GAME_TEST_GAME_WORLD_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestRunDir.h"
#include "vantrel/input/Key.h"
#include "vantrel/world/Object.h"
#include "vantrel/world/Position.h"

namespace game_test {

/// The world an 80 x 24 window gives.
const int WORLD_WIDTH = 80;
const int WORLD_HEIGHT = 24;
const unsigned int SEED = 7;

/// Starts the engine headless in a fresh run directory that holds the shipped
/// sprites, sizes the world as the default window would, seeds the generator
/// and loads the game's sprites; shuts the engine down afterwards. Derived
/// fixtures may switch the sprites or the world's size off in their constructor.
class GameWorld : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  /// One loop iteration after the input: the step event, then the world's update.
  void step();

  /// Delivers a keyboard event as the input manager does.
  void sendKey(vn::Key key, vn::KeyboardAction action);

  /// A loop iteration in which `key` goes down (pressed and held events).
  void stepPressing(vn::Key key);

  /// A loop iteration in which `key` stays down.
  void stepHolding(vn::Key key);

  /// Every object of the given type, active or not, in the world's order.
  std::vector<vn::Object *> objectsOfType(const std::string &type) const;
  vn::Object *onlyObjectOfType(const std::string &type) const;
  bool exists(int id) const;

  /// The value of the score display; -1 when there is none.
  int score() const;

  /// The whole log as written so far.
  std::string logText() const;

  bool load_sprites = true;
  bool size_world = true;

private:
  vn::test::TestRunDir run_dir;
  int step_count = 0;
};

/// As GameWorld, without the sprites.
class GameWorldWithoutSprites : public GameWorld {
protected:
  GameWorldWithoutSprites() { load_sprites = false; }
};

} // namespace game_test

#endif
