/*
 * Checks how birds, missiles and explosions meet the player, the sword, platforms and the world's
 * edges. Most tests place objects at chosen cells, step the headless world until something goes,
 * and then look up what is left by id or by type. The contact cases instead hand a bird a
 * collision event directly and run one world update. Ids are saved while objects live, since a
 * pointer to a deleted object can no longer be asked.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "GameWorld.h"
#include "game/Bird.h"
#include "game/EventClear.h"
#include "game/Explosion.h"
#include "game/Missile.h"
#include "game/Platform.h"
#include "game/Player.h"
#include "game/Points.h"
#include "game/Sword.h"
#include "vantrel/resources/Sprite.h"
#include "vantrel/world/EventCollision.h"
#include "vantrel/world/WorldManager.h"

namespace game_test {
namespace {

/// Steps until the object is gone; false when it is still there after `limit` steps.
class EnemyTest : public GameWorld {
protected:
  // Takes an id because the object may be deleted on the way. Existence is checked before each
  // step, so an object that goes in the very last allowed step still gives true.
  bool stepUntilGone(int id, int limit) {
    for (int i = 0; i < limit && exists(id); i++) {
      step();
    }
    return !exists(id);
  }
};

TEST_F(EnemyTest, BirdCutDownByTheShownSwordScoresAndIsReplaced) {
  new Points;
  Player *player = new Player;
  Bird *bird = new Bird;
  bird->setPosition(vn::Position(20, 9));
  // Saved now: the bird is expected to be deleted in the loop below.
  const int bird_id = bird->getId();
  stepPressing(vn::KEY_SPACE);

  // Holding the key keeps the input of an attack coming; the loop stops at the hit, so the score
  // and the new bird are read right after it.
  for (int i = 0; i < 20 && exists(bird_id); i++) {
    stepHolding(vn::KEY_SPACE);
  }

  EXPECT_FALSE(exists(bird_id));
  EXPECT_TRUE(exists(player->getId()));
  EXPECT_EQ(score(), 15);
  // Exactly one bird may exist here, and it has to wait at column 80 or beyond, outside the
  // visible columns 0 to 79.
  const vn::Object *replacement = onlyObjectOfType(Bird::TYPE);
  ASSERT_NE(replacement, nullptr);
  EXPECT_GE(replacement->getPosition().getX(), WORLD_WIDTH);
}

// One meeting of bird and player. `bird_dx` counts columns from the player's column 40, so -20
// puts the bird at 20, behind the player, and 20 puts it at 60, in front. `bird_moves` chooses
// which of the two is named first in the collision event.
struct ContactCase {
  const char *name;
  int bird_dx;
  bool attacking;
  bool bird_moves;
  bool both_die;
};

// GoogleTest finds this overload through the parameter's namespace and prints the case's name in
// place of its raw bytes.
void PrintTo(const ContactCase &param, std::ostream *os) {
  *os << param.name;
}

class BirdContactTest : public EnemyTest, public ::testing::WithParamInterface<ContactCase> {};

// Far apart on purpose: the rule compares columns, and the update that carries
// out the deletions must not bring the two together.
TEST_P(BirdContactTest, KillsThePlayerUnlessMetFromTheFrontDuringAnAttack) {
  Player *player = new Player;
  player->setPosition(vn::Position(40, 10));
  Bird *bird = new Bird;
  bird->setPosition(vn::Position(40 + GetParam().bird_dx, 10));
  // Only the key event is sent, with no step after it, so the columns set above still hold when
  // the handler compares them.
  if (GetParam().attacking) {
    sendKey(vn::KEY_SPACE, vn::KEYBOARD_PRESSED);
  }
  const vn::EventCollision collision =
      GetParam().bird_moves ? vn::EventCollision(bird, player, bird->getPosition())
                            : vn::EventCollision(player, bird, player->getPosition());
  const int player_id = player->getId();
  const int bird_id = bird->getId();

  // Calling the handler directly lets the two meet on paper while 20 columns apart. The deaths
  // show only after the update that follows.
  EXPECT_EQ(bird->eventHandler(&collision), 1);
  vn::WorldManager::getInstance().update();

  EXPECT_EQ(exists(player_id), !GetParam().both_die);
  EXPECT_EQ(exists(bird_id), !GetParam().both_die);
}

// The same column does not count as the front, so `bird_dx` 0 kills both even during an attack.
// The names become part of the test names and must stay unique, made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Contacts, BirdContactTest,
    ::testing::Values(ContactCase{"FromBehindDuringAttack", -20, true, true, true},
                      ContactCase{"SameColumnDuringAttack", 0, true, false, true},
                      ContactCase{"FromTheFrontDuringAttack", 20, true, true, false},
                      ContactCase{"FromTheFrontUnarmed", 20, false, false, true}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(EnemyTest, MissileOntoTheHiddenSwordExplodesWithoutPoints) {
  new Points;
  Player *player = new Player;
  step();
  Sword *sword = dynamic_cast<Sword *>(onlyObjectOfType(Sword::TYPE));
  ASSERT_NE(sword, nullptr);
  ASSERT_FALSE(sword->isShown());
  Missile *missile = new Missile;
  const vn::Position sword_at = sword->getPosition();
  // Two rows above the sword leaves one free row between them. With the sword at row 10 the
  // missile starts at 8, and the explosion is expected at 9, the last cell before the sword.
  missile->setPosition(vn::Position(sword_at.getX(), sword_at.getY() - 2));

  ASSERT_TRUE(stepUntilGone(missile->getId(), 10));

  const vn::Object *explosion = onlyObjectOfType(Explosion::TYPE);
  ASSERT_NE(explosion, nullptr);
  EXPECT_EQ(explosion->getPosition(), vn::Position(sword_at.getX(), sword_at.getY() - 1));
  EXPECT_TRUE(exists(player->getId()));
  EXPECT_TRUE(exists(sword->getId()));
  EXPECT_EQ(score(), 0);
}

TEST_F(EnemyTest, MissileOntoAPlatformKnocksItRightOfTheWorldWithoutPoints) {
  new Points;
  Platform *platform = new Platform(1);
  platform->setPosition(vn::Position(40, 10));
  Missile *missile = new Missile;
  missile->setPosition(vn::Position(40, 9));

  ASSERT_TRUE(stepUntilGone(missile->getId(), 10));

  // The platform is moved away and not deleted, so its pointer is still good here.
  EXPECT_GE(platform->getPosition().getX(), WORLD_WIDTH);
  EXPECT_EQ(objectsOfType(Explosion::TYPE).size(), 1u);
  EXPECT_EQ(score(), 0);
}

TEST_F(EnemyTest, MissileAndBirdDestroyEachOtherAndANewBirdComes) {
  Bird *bird = new Bird;
  bird->setPosition(vn::Position(40, 10));
  // A bird standing still stays in column 40, right under the missile's path.
  bird->setXVelocity(0);
  Missile *missile = new Missile;
  missile->setPosition(vn::Position(40, 9));
  const int bird_id = bird->getId();

  ASSERT_TRUE(stepUntilGone(missile->getId(), 10));

  EXPECT_FALSE(exists(bird_id));
  EXPECT_EQ(objectsOfType(Explosion::TYPE).size(), 1u);
  const vn::Object *replacement = onlyObjectOfType(Bird::TYPE);
  ASSERT_NE(replacement, nullptr);
  EXPECT_GE(replacement->getPosition().getX(), WORLD_WIDTH);
}

TEST_F(EnemyTest, MissileFallingOutAtTheBottomExplodes) {
  Missile *missile = new Missile;
  // Row 23 is the last one, so falling further takes the missile out of the world.
  missile->setPosition(vn::Position(20, WORLD_HEIGHT - 1));

  ASSERT_TRUE(stepUntilGone(missile->getId(), 20));

  EXPECT_EQ(objectsOfType(Explosion::TYPE).size(), 1u);
}

TEST_F(EnemyTest, BirdLeavingOnTheLeftComesBackFromTheRight) {
  Bird *bird = new Bird;
  bird->setPosition(vn::Position(2, 8));

  for (int i = 0; i < 20 && bird->getPosition().getX() < WORLD_WIDTH; i++) {
    step();
  }

  // The same bird returns, with no replacement made. Its row must lie between 24 / 4 = 6 and 6 +
  // 23 / 3 = 13, in whole-number division.
  EXPECT_GE(bird->getPosition().getX(), WORLD_WIDTH);
  EXPECT_GE(bird->getPosition().getY(), WORLD_HEIGHT / 4);
  EXPECT_LE(bird->getPosition().getY(), WORLD_HEIGHT / 4 + (WORLD_HEIGHT - 1) / 3);
}

TEST_F(EnemyTest, EnemiesEnterAtTheFirstFreeCell) {
  // All thirty missiles share row 0, so one placed without regard to the others could land on a
  // taken cell.
  for (int i = 0; i < 30; i++) {
    new Missile;
    new Bird;
  }

  for (const vn::Object *missile : objectsOfType(Missile::TYPE)) {
    EXPECT_EQ(missile->getPosition().getY(), 0);
    EXPECT_TRUE(
        vn::WorldManager::getInstance().getCollisions(missile, missile->getPosition()).isEmpty());
  }
  for (const vn::Object *bird : objectsOfType(Bird::TYPE)) {
    EXPECT_GE(bird->getPosition().getX(), WORLD_WIDTH);
    EXPECT_TRUE(vn::WorldManager::getInstance().getCollisions(bird, bird->getPosition()).isEmpty());
  }
}

TEST_F(EnemyTest, ClearSpreadsBirdsOverTheWorldAndExplodesMissilesUnseen) {
  Bird *bird = new Bird;
  new Missile;

  const EventClear clear;
  vn::WorldManager::getInstance().onEvent(&clear);
  vn::WorldManager::getInstance().update();

  EXPECT_TRUE(objectsOfType(Missile::TYPE).empty());
  // Cell (-1, -1) lies outside the world, which keeps the explosion out of sight.
  EXPECT_EQ(onlyObjectOfType(Explosion::TYPE)->getPosition(), vn::Position(-1, -1));
  EXPECT_LT(bird->getPosition().getX(), 2 * WORLD_WIDTH);
  EXPECT_GE(bird->getPosition().getX(), 0);
}

TEST_F(EnemyTest, ExplosionShowsEachFrameOnceThenGoes) {
  Explosion *explosion = new Explosion;
  const int frames = explosion->getSprite()->getFrameCount();
  // Takes one step fewer than there are frames: with 8 frames, 7 steps leave the explosion alive
  // and the eighth removes it.
  for (int i = 1; i < frames; i++) {
    step();
  }
  EXPECT_TRUE(exists(explosion->getId()));

  step();

  EXPECT_TRUE(objectsOfType(Explosion::TYPE).empty());
}

} // namespace
} // namespace game_test
