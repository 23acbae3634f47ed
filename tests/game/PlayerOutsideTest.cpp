#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "GameWorld.h"
#include "game/Explosion.h"
#include "game/Game.h"
#include "game/Menu.h"
#include "game/Missile.h"
#include "game/Platform.h"
#include "game/Player.h"
#include "game/Points.h"
#include "vantrel/world/EventView.h"
#include "vantrel/world/Geometry.h"
#include "vantrel/world/ObjectListIterator.h"
#include "vantrel/world/WorldManager.h"

namespace game_test {
namespace {

/// Bound on the steps a route may take before its outcome shows.
const int MAX_STEPS = 300;

/// Records the score changes of the running game. The end of the game deletes
/// the recorder with everything else, so what it saw is kept by the test.
class ScoreChanges : public vn::Object {
public:
  explicit ScoreChanges(std::vector<int> &amounts) : amounts(amounts) {
    setSolidness(vn::SPECTRAL);
    registerInterest(vn::VIEW_EVENT);
  }

  int eventHandler(const vn::Event *event) override {
    if (event->getType() != vn::VIEW_EVENT) {
      return 0;
    }
    const auto *view = static_cast<const vn::EventView *>(event);
    if (view->getTag() == Points::SCORE_TAG) {
      amounts.push_back(view->getValue());
    }
    return 1;
  }

private:
  std::vector<int> &amounts;
};

std::string where(const vn::Object *object) {
  const vn::Position position = object->getPosition();
  return "(" + std::to_string(position.getX()) + ", " + std::to_string(position.getY()) + ")";
}

/// A started game whose player is put somewhere and then steered by one key.
class PlayerOutsideTest : public GameWorld {
protected:
  void SetUp() override {
    GameWorld::SetUp();
    createMenu();
    stepPressing(vn::KEY_P);
    menu = onlyObjectOfType(Menu::TYPE);
    player = dynamic_cast<Player *>(onlyObjectOfType(Player::TYPE));
    ASSERT_NE(player, nullptr);
    player_id = player->getId();
    new ScoreChanges(score_changes);
  }

  void place(vn::Position where, float y_velocity) {
    player->setPosition(where);
    player->setYVelocity(y_velocity);
  }

  /// Steps with `key` held (from its first step on) until `done` holds, at most
  /// MAX_STEPS times; the number of steps taken, or -1 when `done` never held.
  template <typename Done> int stepHoldingUntil(vn::Key key, Done done) {
    for (int steps = 0; steps <= MAX_STEPS; steps++) {
      if (done()) {
        return steps;
      }
      if (steps == 0) {
        stepPressing(key);
      } else {
        stepHolding(key);
      }
    }
    return -1;
  }

  bool playerExists() const { return exists(player_id); }

  bool playerInWorld() const {
    return vn::boxIntersectsBox(vn::getWorldBox(player),
                                vn::WorldManager::getInstance().getBoundary());
  }

  /// How often the player's points for leaving the world were added.
  int outScores() const {
    return static_cast<int>(std::count_if(score_changes.begin(), score_changes.end(),
                                          [](int amount) { return amount == Player::OUT_POINTS; }));
  }

  vn::Object *menu = nullptr;
  Player *player = nullptr;
  int player_id = 0;
  std::vector<int> score_changes;
};

struct Route {
  const char *name;
  vn::Position start;
  float y_velocity;
  vn::Key key;
  int out_scores;
};

void PrintTo(const Route &param, std::ostream *os) {
  *os << param.name;
}

std::string routeName(const ::testing::TestParamInfo<Route> &info) {
  return info.param.name;
}

/// Falling at full speed.
const float FALLING = 0.5f;
/// Rising as from a jump.
const float RISING = -0.5f;

/// The standing box's top lies on the last row: the row a falling player
/// passes just before it leaves at the bottom.
const vn::Position BOTTOM_ROW_STANDING(40, WORLD_HEIGHT + 1);
/// High enough for a jump to leave over the top.
const vn::Position NEAR_THE_TOP(10, 0);

class PlayerLostTest : public PlayerOutsideTest, public ::testing::WithParamInterface<Route> {};

// However the player ends up left of or below the world, the game ends as it
// does for one that leaves there directly: 50 points, then the menu alone.
TEST_P(PlayerLostTest, EndsTheGameAndBringsTheMenuBack) {
  place(GetParam().start, GetParam().y_velocity);

  const int steps = stepHoldingUntil(GetParam().key, [this] { return !playerExists(); });

  ASSERT_GE(steps, 0) << "the player was never lost; it is at " << where(player);
  EXPECT_TRUE(menu->isActive());
  EXPECT_EQ(outScores(), GetParam().out_scores);
  EXPECT_TRUE(objectsOfType(Platform::TYPE).empty());
  EXPECT_EQ(score(), -1) << "the score display went with the game";
}

INSTANTIATE_TEST_SUITE_P(
    Routes, PlayerLostTest,
    ::testing::Values(
        // Leaving directly, with the out event.
        Route{"FallingOffTheBottom", BOTTOM_ROW_STANDING, FALLING, vn::KEY_UNDEFINED, 1},
        Route{"RunningOffTheLeft", vn::Position(3, 10), 0, vn::KEY_A, 1},
        // Getting outside without one: the smaller duck box lies below the world.
        Route{"DuckingOnTheBottomRow", BOTTOM_ROW_STANDING, FALLING, vn::KEY_S, 1},
        // Back at column 5 above the world, then left of column 0 before falling.
        Route{"OverTheTopThenLeft", NEAR_THE_TOP, RISING, vn::KEY_A, 2}),
    routeName);

class PlayerReturnTest : public PlayerOutsideTest, public ::testing::WithParamInterface<Route> {};

TEST_P(PlayerReturnTest, ScoresAndPlayGoesOn) {
  place(GetParam().start, GetParam().y_velocity);

  const int steps = stepHoldingUntil(
      GetParam().key, [this] { return !playerExists() || (outScores() > 0 && playerInWorld()); });

  ASSERT_GE(steps, 0) << "the player is at " << where(player);
  ASSERT_TRUE(playerExists());
  EXPECT_FALSE(menu->isActive());
  EXPECT_EQ(outScores(), GetParam().out_scores);
}

INSTANTIATE_TEST_SUITE_P(
    Routes, PlayerReturnTest,
    ::testing::Values(Route{"LeavingOnTheRight", vn::Position(WORLD_WIDTH - 2, 10), 0, vn::KEY_D,
                            1},
                      Route{"OverTheTopWithDHeld", NEAR_THE_TOP, RISING, vn::KEY_D, 1}),
    routeName);

class GameEndTest : public PlayerOutsideTest, public ::testing::WithParamInterface<Route> {};

// The missiles in the air go with the game, cleared outside the view or where
// they fall, and leave no explosion over the menu: it comes back alone.
TEST_P(GameEndTest, MissilesInTheAirLeaveNothingOfTheGameOverTheMenu) {
  new Missile;
  new Missile;
  place(GetParam().start, GetParam().y_velocity);

  const int steps = stepHoldingUntil(GetParam().key, [this] { return !playerExists(); });

  ASSERT_GE(steps, 0) << "the player is at " << where(player);
  EXPECT_EQ(outScores(), GetParam().out_scores);
  for (int i = 0; i < 2; i++) {
    const vn::ObjectList left = vn::WorldManager::getInstance().getAllObjects(true);
    ASSERT_EQ(left.getCount(), 1) << "after the game, " << left.getCount() << " objects, "
                                  << objectsOfType(Explosion::TYPE).size() << " explosions";
    EXPECT_EQ(menu, vn::ObjectListIterator(&left).currentObject());
    step();
  }
}

INSTANTIATE_TEST_SUITE_P(Endings, GameEndTest,
                         ::testing::Values(
                             // Lost at the left: the clear sends the missiles to (-1, -1) first.
                             Route{"RunningOffTheLeft", vn::Position(3, 10), 0, vn::KEY_A, 1},
                             Route{"GivingUpWithQ", vn::Position(40, 10), 0, vn::KEY_Q, 0}),
                         routeName);

TEST_F(PlayerOutsideTest, DuckingInTheMiddleOfTheWorldGoesOn) {
  place(vn::Position(40, 10), 0);

  for (int i = 0; i < 20; i++) {
    i == 0 ? stepPressing(vn::KEY_S) : stepHolding(vn::KEY_S);
  }

  ASSERT_TRUE(playerExists());
  EXPECT_EQ(player->getSpriteName(), Player::DUCK_SPRITE_LABEL);
  EXPECT_TRUE(playerInWorld());
  EXPECT_FALSE(menu->isActive());
  EXPECT_EQ(outScores(), 0);
}

} // namespace
} // namespace game_test
