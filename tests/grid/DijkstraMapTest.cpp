/*
 * Computes distance maps on small drawn maps and reads them back as values, single steps and whole
 * paths rolled downhill. Flee maps are checked against a plain distance map of the same goals. A
 * goal on a wall is left out and the call still succeeds, while a goal off the map or a bad
 * setting makes it return -1 and leaves an empty 0 x 0 result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "GridLogFixture.h"
#include "MapPictures.h"
#include "vantrel/grid/DijkstraMap.h"

namespace vn {
namespace {

using DijkstraMapTest = test::GridLogFixture;

// Without diagonals, and with each step in these pictures costing 1, a distance is simply a count
// of steps that can be checked by hand.
PathSettings fourWays() {
  PathSettings settings;
  settings.diagonals = false;
  return settings;
}

TEST_F(DijkstraMapTest, MeasuresToTheNearestOfManyGoals) {
  const std::vector<std::string> rows = {
      "A.....#..", //
      "......#.C", //
      ".B....#..", //
  };
  const GridMap map = test::mapFromPicture(rows);
  DijkstraMap distances(fourWays());
  ASSERT_EQ(distances.compute(map, {test::picturePoint(rows, 'A'), test::picturePoint(rows, 'B')}),
            0);
  EXPECT_EQ(distances.getValue({0, 0}), 0.0f);
  EXPECT_EQ(distances.getValue({1, 2}), 0.0f);
  EXPECT_EQ(distances.getValue({5, 0}), 5.0f) << "nearer A than B (6)";
  EXPECT_EQ(distances.getValue({5, 2}), 4.0f) << "nearer B than A (7)";
  EXPECT_FALSE(distances.isReachable(test::picturePoint(rows, 'C')));
  EXPECT_TRUE(std::isinf(distances.getValue(test::picturePoint(rows, 'C'))));
  EXPECT_FALSE(distances.nextStep(test::picturePoint(rows, 'C')).has_value());
  EXPECT_FALSE(distances.nextStep({0, 0}).has_value()) << "on a goal";
  const std::vector<GridPoint> rolled = distances.pathFrom({5, 0});
  // The path leaves out its starting cell and includes the goal, so a distance of 5 gives five
  // cells.
  ASSERT_EQ(rolled.size(), 5U);
  EXPECT_EQ(rolled.back(), (GridPoint{0, 0}));
}

TEST_F(DijkstraMapTest, LeavesOutGoalsThatCannotBeWalkedOn) {
  const std::vector<std::string> rows = {
      "..#..", //
  };
  DijkstraMap distances;
  // With its only goal on a wall, or with no goals as below, compute() still returns 0; every cell
  // is then unreachable.
  ASSERT_EQ(distances.compute(test::mapFromPicture(rows), {{2, 0}}), 0);
  EXPECT_FALSE(distances.isReachable({0, 0}));
  ASSERT_EQ(distances.compute(test::mapFromPicture(rows), {}), 0);
  EXPECT_FALSE(distances.isReachable({4, 0}));
}

TEST_F(DijkstraMapTest, AFleeMapLeadsAwayAndRoundCornersRatherThanIntoThem) {
  // The monster M stands between a dead end (left) and the threat T; the
  // side corridor beside the threat leads much farther away.
  const std::vector<std::string> rows = {
      "#########################", //
      "#...M.T##################", //
      "#####.###################", //
      "#####.###################", //
      "#####...................#", //
      "#########################", //
  };
  const GridMap map = test::mapFromPicture(rows);
  const GridPoint threat = test::picturePoint(rows, 'T');
  DijkstraMap distances(fourWays());
  ASSERT_EQ(distances.compute(map, {threat}), 0);
  DijkstraMap flee(fourWays());
  ASSERT_EQ(flee.computeFlee(map, {threat}), 0);
  for (int y = 0; y < map.getHeight(); y++) {
    for (int x = 0; x < map.getWidth(); x++) {
      if (!distances.isReachable({x, y})) {
        EXPECT_FALSE(flee.isReachable({x, y}));
        continue;
      }
      // A flee value starts from the factor times the distance and can only be lowered by better
      // neighbours, so it never lies above that product. The small margin allows for float
      // rounding.
      EXPECT_LE(flee.getValue({x, y}),
                DijkstraMap::FLEE_FACTOR * distances.getValue({x, y}) + 1e-4f);
      const std::optional<GridPoint> step = flee.nextStep({x, y});
      // A cell without a step is a lowest point, where the flight ends.
      if (step) {
        EXPECT_LT(flee.getValue(*step), flee.getValue({x, y})) << "always downhill";
      }
    }
  }
  // Rolling down from M: not into the dead end 5 cells from the threat, but
  // past the threat into the side corridor, to its end 22 cells away.
  const std::vector<GridPoint> escape = flee.pathFrom(test::picturePoint(rows, 'M'));
  // Four cells lead down the side corridor, (5, 1) to (5, 4), and 18 more along it to (23, 4).
  ASSERT_EQ(escape.size(), 22U);
  EXPECT_EQ(escape.front(), (GridPoint{5, 1}));
  EXPECT_EQ(escape.back(), (GridPoint{23, 4}));
  // With a weaker factor the nearer dead end wins.
  ASSERT_EQ(flee.computeFlee(map, {threat}, -1.1f), 0);
  const std::vector<GridPoint> cornered = flee.pathFrom(test::picturePoint(rows, 'M'));
  ASSERT_EQ(cornered.size(), 3U);
  EXPECT_EQ(cornered.back(), (GridPoint{1, 1}));
}

TEST_F(DijkstraMapTest, RefusesGoalsOutsideTheMapAndBadSettingsWithNoDistancesLeft) {
  const GridMap map = test::scatteredWalls(5, 5, 0.0, 1);
  DijkstraMap distances;
  // This call must succeed first, so that the checks below show the refusal clearing real
  // distances.
  ASSERT_EQ(distances.compute(map, {{2, 2}}), 0);
  EXPECT_EQ(distances.compute(map, {{2, 2}, {5, 0}}), -1);
  EXPECT_EQ(distances.getWidth(), 0);
  EXPECT_TRUE(std::isinf(distances.getValue({2, 2})));
  EXPECT_FALSE(distances.nextStep({1, 1}).has_value());
  EXPECT_EQ(distances.computeFlee(map, {{1, 1}}, 0.5f), -1);
  // NaN compares false with every number, so a test for "0 or above" alone would let it through.
  EXPECT_EQ(distances.computeFlee(map, {{1, 1}}, std::numeric_limits<float>::quiet_NaN()), -1);
  PathSettings bad;
  bad.diagonal_cost = -2;
  // The constructor takes the bad settings without complaint; compute() is what refuses them.
  EXPECT_EQ(DijkstraMap(bad).compute(map, {{1, 1}}), -1);
  const std::vector<std::string> expected = {
      "DijkstraMap::compute(): goal (5, 0) is outside the 5 x 5 map",
      "DijkstraMap::getValue(): cell (2, 2) is outside the 0 x 0 map",
      "DijkstraMap::nextStep(): cell (1, 1) is outside the 0 x 0 map",
      "DijkstraMap::computeFlee(): factor 0.5 refused, it must be finite and below 0",
      "DijkstraMap::computeFlee(): factor nan refused, it must be finite and below 0",
      "DijkstraMap::compute(): diagonal cost -2 refused, it must be finite and at least 0",
  };
  // Comparing the whole log also proves that each refused call or query above wrote one line and
  // the others none.
  EXPECT_EQ(test::logLines(), expected);
}

} // namespace
} // namespace vn
