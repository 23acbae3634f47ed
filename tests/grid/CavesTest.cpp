/*
 * Runs makeCave() on fixed seeds and checks the size of the cave, that its floors join up, that
 * its edge is rock and that a seed repeats its map. Sizes and shapes it refuses must come back as
 * a map of width 0, with a log line that the fixture lets the test search.
 */
#include <string>

#include <gtest/gtest.h>

#include "FloorChecks.h"
#include "GridLogFixture.h"
#include "vantrel/grid/Caves.h"

namespace vn {
namespace {

using CavesTest = test::GridLogFixture;

TEST_F(CavesTest, EverySeedGivesOneCaveOfJoinedFloorsInsideRock) {
  for (unsigned seed = 0; seed < 12; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Random random(seed);
    const GridMap cave = makeCave(80, 50, random);
    ASSERT_EQ(80, cave.getWidth());
    ASSERT_EQ(50, cave.getHeight());
    EXPECT_TRUE(test::floorsAreJoined(cave));
    EXPECT_TRUE(test::edgeIsRock(cave));
    // A cave, not a pocket: most of the open ground is kept.
    EXPECT_GT(test::floorsOf(cave).size(), 80u * 50u / 4);
  }
}

TEST_F(CavesTest, TheSameSeedGivesTheSameCaveAndAnotherSeedAnother) {
  Random first(7), again(7), other(8);
  const GridMap cave = makeCave(40, 30, first);
  EXPECT_TRUE(cave == makeCave(40, 30, again));
  EXPECT_TRUE(cave != makeCave(40, 30, other));
}

TEST_F(CavesTest, SmoothingRoundsOffTheNoise) {
  // Equal seeds let both calls draw the same starting noise, so the two maps differ only through
  // the smoothing setting, 0 or 4.
  Random raw_random(3), smooth_random(3);
  const GridMap raw = makeCave(60, 40, raw_random, {0.45, 0});
  const GridMap smooth = makeCave(60, 40, smooth_random, {0.45, 4});
  // Floors with rock on three sides or more: the ragged edges smoothing removes.
  auto ragged = [](const GridMap &map) {
    int count = 0;
    for (GridPoint cell : test::floorsOf(map)) {
      const int rock = !map.isWalkable(cell.x - 1, cell.y) + !map.isWalkable(cell.x + 1, cell.y) +
                       !map.isWalkable(cell.x, cell.y - 1) + !map.isWalkable(cell.x, cell.y + 1);
      count += rock >= 3 ? 1 : 0;
    }
    return count;
  };
  EXPECT_TRUE(test::floorsAreJoined(raw));
  // Multiplying keeps the comparison in whole numbers: with 10 ragged floors left after smoothing,
  // the raw map needs at least 51.
  EXPECT_LT(ragged(smooth) * 5, ragged(raw));
}

TEST_F(CavesTest, RefusesTooSmallMapsAndShapesOutOfRange) {
  Random random(1);
  EXPECT_EQ(0, makeCave(2, 40, random).getWidth());
  EXPECT_EQ(0, makeCave(40, -3, random).getWidth());
  EXPECT_EQ(0, makeCave(40, 40, random, {1.5, 4}).getWidth());
  EXPECT_EQ(0, makeCave(40, 40, random, {0.4, -1}).getWidth());
  EXPECT_TRUE(test::logContains("makeCave(): size 2 x 40 refused, each side must be at least 3"));
  EXPECT_TRUE(test::logContains("makeCave(): rock 1.5 and smoothing 4 refused"));
  // In a 3 x 3 map only (1, 1) lies off the edge, so it is the one floor there can be, even with
  // no rock asked for.
  const GridMap smallest = makeCave(3, 3, random, {0, 0});
  EXPECT_TRUE(test::floorsAreJoined(smallest));
  EXPECT_EQ(1u, test::floorsOf(smallest).size());
}

} // namespace
} // namespace vn
