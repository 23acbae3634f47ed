#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "GameWorld.h"
#include "game/Game.h"
#include "game/Menu.h"
#include "vantrel/core/GameManager.h"
#include "vantrel/grid/Random.h"
#include "vantrel/world/ObjectListIterator.h"
#include "vantrel/world/WorldManager.h"

namespace game_test {
namespace {

/// The keys a player uses in a game; Q is left out, since giving up ends the
/// program rather than the game alone.
const vn::Key GAME_KEYS[] = {vn::KEY_A, vn::KEY_D, vn::KEY_W, vn::KEY_S, vn::KEY_SPACE};

/// Steps of random play per seed.
const int PLAY_STEPS = 20000;

/// A game that runs longer than this has lost its way.
const int MAX_GAME_STEPS = 5000;

/// Each step a held key is let go, and a free key goes down, with these odds
/// in a thousand.
const unsigned int RELEASE_ODDS = 150;
const unsigned int PRESS_ODDS = 100;
const unsigned int ODDS_OUT_OF = 1000;

/// Enough ended games for the run to say something.
const int MIN_GAMES_ENDED = 10;

/// Fingers that press and release the game's keys at random, sending the
/// events the input manager would: pressed and held in the step a key goes
/// down, held while it stays down, released when it comes up.
class RandomFingers {
public:
  explicit RandomFingers(unsigned int seed) : generator(seed) {}

  template <typename Send> void play(Send send) {
    for (vn::Key key : GAME_KEYS) {
      const bool down = held.count(key) > 0;
      if (down && chance(RELEASE_ODDS)) {
        held.erase(key);
        send(key, vn::KEYBOARD_RELEASED);
      } else if (down) {
        send(key, vn::KEYBOARD_HELD);
      } else if (chance(PRESS_ODDS)) {
        held.insert(key);
        send(key, vn::KEYBOARD_PRESSED);
        send(key, vn::KEYBOARD_HELD);
      }
    }
  }

  template <typename Send> void letGo(Send send) {
    for (vn::Key key : held) {
      send(key, vn::KEYBOARD_RELEASED);
    }
    held.clear();
  }

private:
  // The raw generator, not a distribution, so a seed plays the same everywhere.
  bool chance(unsigned int odds) { return generator() % ODDS_OUT_OF < odds; }

  std::mt19937 generator;
  std::set<vn::Key> held;
};

class RandomPlayTest : public GameWorld, public ::testing::WithParamInterface<unsigned int> {
protected:
  void SetUp() override {
    GameWorld::SetUp();
    vn::GameManager::getInstance().getRandom().seed(GetParam());
    createMenu();
    menu = onlyObjectOfType(Menu::TYPE);
  }

  void startAGame() {
    stepPressing(vn::KEY_P);
    sendKey(vn::KEY_P, vn::KEYBOARD_RELEASED);
    ASSERT_FALSE(menu->isActive());
  }

  /// The types of the objects still in the world besides the menu: none once
  /// a game has ended, not even an explosion.
  std::vector<std::string> leftovers() const {
    std::vector<std::string> types;
    const vn::ObjectList objects = vn::WorldManager::getInstance().getAllObjects(true);
    for (vn::ObjectListIterator it(&objects); !it.isDone(); it.next()) {
      const std::string type = it.currentObject()->getType();
      if (type != Menu::TYPE) {
        types.push_back(type);
      }
    }
    return types;
  }

  vn::Object *menu = nullptr;
};

// Thousands of steps of random play over the real game classes: every game
// ends, by whatever route the player took, and leaves the menu alone.
TEST_P(RandomPlayTest, EveryGameEndsAndTheMenuReturns) {
  RandomFingers fingers(GetParam());
  const auto send = [this](vn::Key key, vn::KeyboardAction action) { sendKey(key, action); };
  int games_ended = 0;
  int game_steps = 0;
  ASSERT_NO_FATAL_FAILURE(startAGame());
  for (int played = 0; played < PLAY_STEPS; played++) {
    fingers.play(send);
    step();
    game_steps++;
    if (menu->isActive()) {
      games_ended++;
      ASSERT_EQ(leftovers(), std::vector<std::string>()) << "after game " << games_ended;
      fingers.letGo(send);
      ASSERT_NO_FATAL_FAILURE(startAGame());
      game_steps = 0;
    }
    ASSERT_LE(game_steps, MAX_GAME_STEPS) << "game " << games_ended + 1 << " never ended";
  }
  EXPECT_GE(games_ended, MIN_GAMES_ENDED);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayTest, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u));

} // namespace
} // namespace game_test
