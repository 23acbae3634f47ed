/*
 * Checks the player's running, jumping, attacking, ducking and leaving the world against
 * worked-out values. Most tests use a bare player without a menu or a game, feed it keys or events
 * and read its state back, with or without a step in between. The exit tests start a whole game
 * through the menu instead, because they also check what becomes of the score, the missiles and
 * the platforms.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "GameWorld.h"
#include "game/Explosion.h"
#include "game/Game.h"
#include "game/Menu.h"
#include "game/Missile.h"
#include "game/Platform.h"
#include "game/Player.h"
#include "game/Sword.h"
#include "vantrel/world/EventCollision.h"
#include "vantrel/world/WorldManager.h"

namespace game_test {
namespace {

/// Single-precision values as the player stores them: close, not exact.
const float VELOCITY_TOLERANCE = 1e-5f;

class PlayerTest : public GameWorld {
protected:
  void SetUp() override {
    GameWorld::SetUp();
    // Creating the player also puts its sword in the world, where the next line finds it. The
    // world owns both, so the fixture deletes neither.
    player = new Player;
    sword = dynamic_cast<Sword *>(onlyObjectOfType(Sword::TYPE));
    ASSERT_NE(sword, nullptr);
  }

  /// The x velocity after each of `steps` iterations.
  std::vector<float> xVelocities(int steps) {
    std::vector<float> velocities;
    for (int i = 0; i < steps; i++) {
      step();
      velocities.push_back(player->getXVelocity());
    }
    return velocities;
  }

  Player *player = nullptr;
  Sword *sword = nullptr;
};

void expectVelocities(const std::vector<float> &actual, const std::vector<float> &expected) {
  // The sizes must agree before the loop indexes both lists. A mismatch leaves only this helper,
  // not the calling test.
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < expected.size(); i++) {
    EXPECT_NEAR(actual[i], expected[i], VELOCITY_TOLERANCE) << "after step " << i + 1;
  }
}

// Each step changes the speed by 0.05: five steps lead from 0 to -0.25, the sixth goes back to
// -0.20, and from there the two values take turns.
TEST_F(PlayerTest, DriftsFromRestToAlternateBetweenTwoSpeeds) {
  expectVelocities(xVelocities(9),
                   {-0.05f, -0.10f, -0.15f, -0.20f, -0.25f, -0.20f, -0.25f, -0.20f, -0.25f});
}

// The expected velocities hold one value for each step, so their number also sets how long the key
// is held.
struct RunCase {
  vn::Key key;
  std::vector<float> velocities;
};

void PrintTo(const RunCase &param, std::ostream *os) {
  *os << "key " << param.key;
}

class PlayerRunTest : public PlayerTest, public ::testing::WithParamInterface<RunCase> {};

// From rest a run key adds a quarter while the speed is within a half, once
// for the pressed and once for the held event of the first step; the drift
// then settles it into a cycle.
TEST_P(PlayerRunTest, HoldingARunKeyFromRestCyclesJustAboveHalfSpeed) {
  // Five steps of drift bring the player to -0.25, the speed that the expected values start from.
  xVelocities(5);
  ASSERT_NEAR(player->getXVelocity(), -0.25f, VELOCITY_TOLERANCE);

  std::vector<float> velocities;
  stepPressing(GetParam().key);
  velocities.push_back(player->getXVelocity());
  while (velocities.size() < GetParam().velocities.size()) {
    stepHolding(GetParam().key);
    velocities.push_back(player->getXVelocity());
  }

  expectVelocities(velocities, GetParam().velocities);
}

// For D the first step gives -0.25 + 0.25 + 0.25 - 0.05 = 0.20. For A the pressed event already
// reaches -0.50, so the held one adds nothing and the drift leaves -0.45. Later a speed listed as
// 0.50 is still raised, to 0.70, so the stored value there must lie just under a half, within the
// tolerance.
INSTANTIATE_TEST_SUITE_P(Keys, PlayerRunTest,
                         ::testing::Values(RunCase{vn::KEY_D,
                                                   {0.20f, 0.40f, 0.60f, 0.55f, 0.50f, 0.70f, 0.65f,
                                                    0.60f, 0.55f, 0.50f, 0.70f}},
                                           RunCase{vn::KEY_A,
                                                   {-0.45f, -0.65f, -0.60f, -0.55f, -0.50f, -0.70f,
                                                    -0.65f, -0.60f, -0.55f, -0.50f, -0.70f}}),
                         [](const auto &info) {
                           return info.param.key == vn::KEY_D ? "Right" : "Left";
                         });

// No step is taken, so the drift stays out of it. One half is exact in binary, which allows an
// exact comparison at the very limit.
TEST_F(PlayerTest, HalfSpeedIsNotRaisedFurther) {
  player->setXVelocity(0.5f);
  sendKey(vn::KEY_D, vn::KEYBOARD_HELD);
  EXPECT_EQ(player->getXVelocity(), 0.5f);

  player->setXVelocity(-0.5f);
  sendKey(vn::KEY_A, vn::KEYBOARD_HELD);
  EXPECT_EQ(player->getXVelocity(), -0.5f);
}

TEST_F(PlayerTest, JumpsOnlyAfterLandingOnAPlatform) {
  Platform *platform = new Platform(1);
  // A platform at rest stays under the falling player.
  platform->setXVelocity(0);
  platform->setPosition(vn::Position(10, 16));
  step();

  // W is held all the way down; only the landing lets it take effect.
  int landing_step = -1;
  int jump_step = -1;
  // The bound ends the loop when no jump comes; jump_step then stays -1 and the checks below fail.
  for (int i = 0; i < 100 && jump_step < 0; i++) {
    stepHolding(vn::KEY_W);
    if (player->getYVelocity() < 0) {
      jump_step = i;
    } else if (landing_step < 0 && player->getJumpCount() > 0) {
      landing_step = i;
      // Rows count downwards, so a smaller y means the player is above the platform.
      EXPECT_LT(player->getPosition().getY(), platform->getPosition().getY());
    }
  }
  ASSERT_GE(landing_step, 0);
  // stepHolding sends the key before the step. In the landing iteration W therefore comes too
  // early, and the next iteration's event is the first that can start a jump.
  EXPECT_EQ(jump_step, landing_step + 1);
  const float rising = player->getYVelocity();

  stepHolding(vn::KEY_W);
  // Rising is negative, so a greater value means the rise has slowed.
  EXPECT_GT(player->getYVelocity(), rising) << "no second jump in the air";
}

// platform_dy is the platform's row relative to the player's, positive for below. platform_moves
// tells which of the two the collision event names first.
struct ContactCase {
  const char *name;
  int platform_dy;
  bool platform_moves;
  bool allows_jump;
};

void PrintTo(const ContactCase &param, std::ostream *os) {
  *os << param.name;
}

class PlayerContactTest : public PlayerTest, public ::testing::WithParamInterface<ContactCase> {};

TEST_P(PlayerContactTest, OnlyAPlatformBelowAllowsAJump) {
  Platform *platform = new Platform(1);
  const vn::Position where = player->getPosition();
  platform->setPosition(vn::Position(where.getX(), where.getY() + GetParam().platform_dy));
  // Starting from zero, a count of 1 can only come from the collision. The event goes straight to
  // the handler, so nothing has to move or really touch.
  player->setJumpCount(0);

  const vn::EventCollision collision = GetParam().platform_moves
                                           ? vn::EventCollision(platform, player, where)
                                           : vn::EventCollision(player, platform, where);
  EXPECT_EQ(player->eventHandler(&collision), 1);

  EXPECT_EQ(player->getJumpCount(), GetParam().allows_jump ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Contacts, PlayerContactTest,
                         ::testing::Values(ContactCase{"LandingOnIt", 3, false, true},
                                           ContactCase{"ItRisingUnderneath", 3, true, true},
                                           ContactCase{"BesideIt", 0, false, false},
                                           ContactCase{"ItPushingFromTheSide", 0, true, false},
                                           ContactCase{"BumpingItsUnderside", -3, false, false}),
                         [](const auto &info) { return std::string(info.param.name); });

// The held event before the second step is the last attack key. That step and the eight bare ones
// make nine with the sword out, and the tenth takes it in; the release does not shorten this.
TEST_F(PlayerTest, SwordStaysOutNineStepsAfterTheLastAttackKey) {
  stepPressing(vn::KEY_SPACE);
  stepHolding(vn::KEY_SPACE);
  sendKey(vn::KEY_SPACE, vn::KEYBOARD_RELEASED);
  for (int i = 0; i < 8; i++) {
    step();
  }
  EXPECT_TRUE(sword->isShown());
  EXPECT_TRUE(sword->isVisible());
  EXPECT_TRUE(player->isAttacking());

  // Taken before the step, since the sword's final place is measured from where the player stood
  // then.
  const vn::Position where = player->getPosition();
  step();

  EXPECT_FALSE(sword->isShown());
  EXPECT_FALSE(sword->isVisible());
  EXPECT_FALSE(player->isAttacking());
  EXPECT_EQ(sword->getPosition(), vn::Position(where.getX() + 3, where.getY() - 1));
}

// The pressed event alone changes nothing; the held one ducks and makes the box 3 high instead of
// 4, and the release restores both.
TEST_F(PlayerTest, DucksWhileTheKeyIsHeld) {
  sendKey(vn::KEY_S, vn::KEYBOARD_PRESSED);
  EXPECT_EQ(player->getSpriteName(), Player::SPRITE_LABEL);

  sendKey(vn::KEY_S, vn::KEYBOARD_HELD);
  EXPECT_EQ(player->getSpriteName(), Player::DUCK_SPRITE_LABEL);
  EXPECT_EQ(player->getBox().getVertical(), 3);

  sendKey(vn::KEY_S, vn::KEYBOARD_RELEASED);
  EXPECT_EQ(player->getSpriteName(), Player::SPRITE_LABEL);
  EXPECT_EQ(player->getBox().getVertical(), 4);
}

struct ExitCase {
  const char *name;
  vn::Position target;
  bool game_goes_on;
};

void PrintTo(const ExitCase &param, std::ostream *os) {
  *os << param.name;
}

// Builds on GameWorld rather than PlayerTest, because the started game brings its own player and a
// second one would break the search for the only one.
class PlayerExitTest : public GameWorld, public ::testing::WithParamInterface<ExitCase> {};

// Leaving the world scores and clears the screen; only the left and the bottom
// edge end the game, and then nothing of it stays.
TEST_P(PlayerExitTest, ScoresClearsMissilesAndEndsTheGameOnlyAtLeftOrBottom) {
  createMenu();
  stepPressing(vn::KEY_P);
  new Missile;
  new Missile;
  Player *player = dynamic_cast<Player *>(onlyObjectOfType(Player::TYPE));
  ASSERT_NE(player, nullptr);
  // Kept for later, since the update deletes the player when the game ends and the pointer must
  // not be used then.
  const int player_id = player->getId();

  vn::WorldManager::getInstance().moveObject(player, GetParam().target);

  // The move itself sets off the scoring, without a step. The score display can still be read here
  // even when the game ends, as it goes only with the update below.
  EXPECT_EQ(score(), 50);
  vn::WorldManager::getInstance().update();
  EXPECT_TRUE(objectsOfType(Missile::TYPE).empty());
  // The two missiles, and the one that the 50 points called in, explode while
  // the game goes on; with the game they go without a trace.
  const std::vector<vn::Object *> explosions = objectsOfType(Explosion::TYPE);
  EXPECT_EQ(explosions.size(), GetParam().game_goes_on ? 3u : 0u);
  for (const vn::Object *explosion : explosions) {
    EXPECT_EQ(explosion->getPosition(), vn::Position(-1, -1));
  }
  EXPECT_EQ(exists(player_id), GetParam().game_goes_on);
  EXPECT_EQ(onlyObjectOfType(Menu::TYPE)->isActive(), !GetParam().game_goes_on);
  if (GetParam().game_goes_on) {
    // The player comes back at column 5 in the row it left by: (85, 10) becomes (5, 10), while
    // (10, -10) becomes (5, -10), still above the world.
    EXPECT_EQ(player->getPosition(), vn::Position(5, GetParam().target.getY()));
    EXPECT_EQ(objectsOfType(Platform::TYPE).size(), 19u);
  } else {
    EXPECT_TRUE(objectsOfType(Platform::TYPE).empty());
    EXPECT_EQ(score(), -1) << "the score display went with the game";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Edges, PlayerExitTest,
    ::testing::Values(ExitCase{"Right", vn::Position(WORLD_WIDTH + 5, 10), true},
                      ExitCase{"Top", vn::Position(10, -10), true},
                      ExitCase{"Left", vn::Position(-5, 10), false},
                      ExitCase{"Bottom", vn::Position(10, WORLD_HEIGHT + 5), false}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace game_test
