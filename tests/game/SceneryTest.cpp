/*
 * Tests the things around the player: platforms, the background and the score display, which also
 * calls in missiles and birds. Platform placement is partly random, so those tests check ranges of
 * columns and rows or the absence of collisions instead of exact places. Movement tests put an
 * object close to the left edge and step until it has been moved back, with a bound on the steps.
 * The score tests hand events straight to the display and count what appears in the world.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "GameWorld.h"
#include "game/Background.h"
#include "game/Bird.h"
#include "game/EventClear.h"
#include "game/Missile.h"
#include "game/Platform.h"
#include "game/Points.h"
#include "vantrel/resources/Sprite.h"
#include "vantrel/world/EventView.h"
#include "vantrel/world/WorldManager.h"

namespace game_test {
namespace {

using SceneryTest = GameWorld;

/// Random columns added to a platform's scatter column.
const int SCATTER_JITTER = 5;

// A platform number and the lowest column its scattering may give.
struct ScatterCase {
  int number;
  int column;
};

void PrintTo(const ScatterCase &param, std::ostream *os) {
  *os << "platform " << param.number;
}

class PlatformScatterTest : public GameWorld, public ::testing::WithParamInterface<ScatterCase> {
protected:
  // Checks the column from the case's value up to four more, the upper bound being excluded, and a
  // row from 17 to 23 with both ends included.
  void expectAtScatterPosition(const Platform *platform) {
    const vn::Position where = platform->getPosition();
    EXPECT_GE(where.getX(), GetParam().column);
    EXPECT_LT(where.getX(), GetParam().column + SCATTER_JITTER);
    EXPECT_GE(where.getY(), 17);
    EXPECT_LE(where.getY(), 23);
  }
};

// The column follows from the number and the world's width alone; platforms
// numbered above 15 pass by the entry first and still end there. A clear puts
// a platform back, wherever it was.
TEST_P(PlatformScatterTest, StartsAndIsClearedToTheColumnOfItsNumber) {
  Platform *platform = new Platform(GetParam().number);
  expectAtScatterPosition(platform);

  // Row 5 lies outside the scatter rows, so the second check can pass only if the clear really
  // moved the platform.
  platform->setPosition(vn::Position(3 * WORLD_WIDTH, 5));
  const EventClear clear;
  vn::WorldManager::getInstance().onEvent(&clear);

  expectAtScatterPosition(platform);
}

INSTANTIATE_TEST_SUITE_P(Numbers, PlatformScatterTest,
                         ::testing::Values(ScatterCase{1, 0}, ScatterCase{3, 53},
                                           ScatterCase{7, 34}, ScatterCase{9, 71},
                                           ScatterCase{14, 57}, ScatterCase{16, 0},
                                           ScatterCase{17, 56}, ScatterCase{19, 16}),
                         [](const auto &info) {
                           return "Number" + std::to_string(info.param.number);
                         });

TEST_F(SceneryTest, PlatformsOfOneColumnArePushedApart) {
  Platform *first = new Platform(1);
  Platform *second = new Platform(2);
  // Column 0 and row 20 are a place that scattering can choose too, so the second platform may be
  // drawn onto this one and must then be moved off it.
  first->setPosition(vn::Position(0, 20));

  second->placeByNumber(2);

  EXPECT_TRUE(
      vn::WorldManager::getInstance().getCollisions(second, second->getPosition()).isEmpty());
}

TEST_F(SceneryTest, PlatformLeavingOnTheLeftScoresOneAndReentersOnTheRight) {
  // Without a score display nothing would take up the point, and the loop below would run to its
  // bound.
  new Points;
  Platform *platform = new Platform(1);
  platform->setPosition(vn::Position(4, 20));

  for (int i = 0; i < 40 && score() == 0; i++) {
    step();
  }

  EXPECT_EQ(score(), 1);
  const vn::Position where = platform->getPosition();
  // Coming back in uses other ranges than scattering: from the world's width onwards, and rows 12
  // to 22 instead of 17 to 23.
  EXPECT_GE(where.getX(), WORLD_WIDTH);
  EXPECT_GE(where.getY(), 12);
  EXPECT_LE(where.getY(), 22);
}

TEST_F(SceneryTest, BackgroundStartsOverOnceItHasPassedTheLeftEdge) {
  Background *background = new Background;
  const int height = background->getSprite()->getHeight();
  const vn::Position start(WORLD_WIDTH + 10, WORLD_HEIGHT - height / 2);
  EXPECT_EQ(background->getPosition(), start);
  EXPECT_EQ(background->getAltitude(), 0);
  EXPECT_FALSE(background->isSolid());

  const int half_width = background->getSprite()->getWidth() / 2;
  // The position is the picture's centre, so its right end is now about column 1 and a few steps
  // take it out. A width of 100, for example, gives column -49.
  background->setPosition(vn::Position(1 - half_width, start.getY()));
  bool started_over = false;
  for (int i = 0; i < 8 && !started_over; i++) {
    step();
    // Compared after each step, because the background moves on from its start and a later look
    // could miss it.
    started_over = background->getPosition() == start;
  }

  EXPECT_TRUE(started_over);
}

// A score, the change added to it, and the number of missiles and birds that the sum should call
// in.
struct SpawnCase {
  int score;
  int change;
  size_t missiles;
  size_t birds;
};

void PrintTo(const SpawnCase &param, std::ostream *os) {
  *os << param.score << " + " << param.change;
}

class PointsSpawnTest : public GameWorld, public ::testing::WithParamInterface<SpawnCase> {};

// Only the score reached decides, not the values a change skipped over.
TEST_P(PointsSpawnTest, TheScoreReachedCallsInEnemies) {
  Points *points = new Points;
  points->setValue(GetParam().score);

  const vn::EventView change(Points::SCORE_TAG, GetParam().change, true);
  EXPECT_EQ(points->eventHandler(&change), 1);

  EXPECT_EQ(points->getValue(), GetParam().score + GetParam().change);
  EXPECT_EQ(objectsOfType(Missile::TYPE).size(), GetParam().missiles);
  EXPECT_EQ(objectsOfType(Bird::TYPE).size(), GetParam().birds);
}

// 24 + 15 passes 25 and 30 but stops at 39, which calls in nothing, while 10 brings a missile. The
// demands of one score add up: 50 brings one missile and one bird, 300 two and one, 1050 three and
// one. 252 brings a missile and 253 none, but past 1000 even the odd 1001 brings one.
INSTANTIATE_TEST_SUITE_P(Scores, PointsSpawnTest,
                         ::testing::Values(SpawnCase{24, 15, 0, 0}, SpawnCase{9, 1, 1, 0},
                                           SpawnCase{0, 50, 1, 1}, SpawnCase{251, 1, 1, 0},
                                           SpawnCase{285, 15, 2, 1}, SpawnCase{251, 2, 0, 0},
                                           SpawnCase{999, 1, 2, 1}, SpawnCase{1000, 1, 1, 0},
                                           SpawnCase{1000, 2, 2, 0}, SpawnCase{1049, 1, 3, 1}),
                         [](const auto &info) {
                           // Names within a suite must differ, so a new case needs a sum that no
                           // other case has.
                           return "To" + std::to_string(info.param.score + info.param.change);
                         });

TEST_F(SceneryTest, PointsIgnoreOtherLabelsAndSpawnNothing) {
  Points *points = new Points;
  // The label begins with the score's own tag, so this also shows that the whole text must match.
  const vn::EventView other(Points::SCORE_TAG + "x", 25, true);

  EXPECT_EQ(points->eventHandler(&other), 0);

  EXPECT_EQ(points->getValue(), 0);
  EXPECT_TRUE(objectsOfType(Missile::TYPE).empty());
  EXPECT_TRUE(objectsOfType(Bird::TYPE).empty());
}

TEST_F(SceneryTest, ScoreDisplaySitsTopRightInYellow) {
  Points *points = new Points;

  // Multiplying before dividing matters in whole numbers: a width of 80 gives 400 / 6 = 66,
  // whereas 5 / 6 taken first would be 0.
  EXPECT_EQ(points->getPosition(), vn::Position(WORLD_WIDTH * 5 / 6, 1));
  EXPECT_EQ(points->getViewString(), "Score: ");
  EXPECT_EQ(points->getColor(), vn::YELLOW);
}

} // namespace
} // namespace game_test
