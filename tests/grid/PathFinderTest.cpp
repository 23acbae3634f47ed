/*
 * Checks the grid searches in two ways: against a slow reference on seeded random maps, and on
 * small hand-made maps whose answers can be counted by eye. The sweep builds a map, asks the
 * reference for the cost from each cell to one goal, then holds both the Dijkstra map and A* to
 * those costs, replaying their paths with the reference's own step rule. Costs are compared rather
 * than cells, since several cheapest paths may exist. The remaining tests pin down corner rules,
 * cheap diagonals, unreachable goals and refused input, with refusals read back from the log.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "GridLogFixture.h"
#include "MapPictures.h"
#include "PathReference.h"
#include "vantrel/grid/DijkstraMap.h"
#include "vantrel/grid/PathFinder.h"
#include "vantrel/grid/Random.h"

namespace vn {
namespace {

using PathFinderTest = test::GridLogFixture;

struct Walking {
  const char *name;
  PathSettings settings;
};

// Leaves `diagonals` at its default, so the tests using this helper count on diagonals being on
// unless switched off.
PathSettings eightWays(float diagonal_cost, CornerRule corners) {
  PathSettings settings;
  settings.diagonal_cost = diagonal_cost;
  settings.corners = corners;
  return settings;
}

PathSettings fourWays() {
  PathSettings settings;
  settings.diagonals = false;
  return settings;
}

/// Every diagonal cost that breaks a careless estimate: 1 (diagonals as
/// cheap as sides), below 1 (zigzags beat straight lines), 2 and beyond
/// (diagonals never pay), and each corner rule.
const Walking WALKINGS[] = {
    {"FourWays", fourWays()},
    {"Diagonal1", eightWays(1.0f, CornerRule::NOT_BETWEEN_WALLS)},
    {"Diagonal1.41", eightWays(1.41f, CornerRule::NOT_BETWEEN_WALLS)},
    {"Diagonal1.5PassingWalls", eightWays(1.5f, CornerRule::PASS_BETWEEN_WALLS)},
    {"Diagonal2.5NotPastWalls", eightWays(2.5f, CornerRule::NOT_PAST_WALLS)},
    {"Diagonal0.5", eightWays(0.5f, CornerRule::NOT_BETWEEN_WALLS)},
    {"Diagonal0", eightWays(0.0f, CornerRule::PASS_BETWEEN_WALLS)},
    {"EuclideanNotPastWalls",
     eightWays(PathSettings::EUCLIDEAN_DIAGONAL, CornerRule::NOT_PAST_WALLS)},
};

/// A field of scattered walls with costs: all 1, or drawn from 0.25 to 4,
/// or those with one cell in five free (cost 0).
enum class CostKind { UNIT, VARIED, SOME_FREE };

// Walls are drawn from `seed` and costs from `seed + 1000`, so the same arguments rebuild the same
// map.
GridMap randomCostMap(int width, int height, double wall_density, CostKind costs, unsigned seed) {
  GridMap map = test::scatteredWalls(width, height, wall_density, seed);
  Random random(seed + 1000);
  // The cost kind is part of the loop condition: UNIT skips the loop and keeps the costs the map
  // was built with. Walls get a cost too, so the draws do not depend on the layout.
  for (int y = 0; y < height && costs != CostKind::UNIT; y++) {
    for (int x = 0; x < width; x++) {
      const bool free = costs == CostKind::SOME_FREE && random.below(5) == 0;
      map.setCost(x, y, free ? 0.0f : static_cast<float>(random.real(0.25, 4.0)));
    }
  }
  return map;
}

/// Whether `cells` is a walk from `from` of allowed steps; `cost` what it costs.
::testing::AssertionResult isWalk(const GridMap &map, const PathSettings &settings, GridPoint from,
                                  const std::vector<GridPoint> &cells, double &cost) {
  const std::optional<double> walked = test::walkCost(map, settings, from, cells);
  if (!walked) {
    return ::testing::AssertionFailure() << "a step that is not allowed";
  }
  cost = *walked;
  return ::testing::AssertionSuccess();
}

const CostKind COST_KINDS[] = {CostKind::UNIT, CostKind::VARIED, CostKind::SOME_FREE};

// The margin is relative above 1 and absolute below it: an expected 50 allows 0.005, an expected
// 0.3 allows 0.0001. Two infinities do not compare equal here, as their difference is NaN, so
// callers must test for infinity first.
bool nearlyEqual(double a, double b) {
  return std::abs(a - b) <= 1e-4 * std::max(1.0, b);
}

// The oracle: the plain reference's cheapest cost from every start to a goal.
// A* must find a path of that cost, made of allowed steps, or none where
// the reference reaches nothing; the Dijkstra map must agree cell by cell,
// and rolling down it must walk a cheapest path.
TEST(PathOptimalityTest, AStarAndDijkstraMapsMatchThePlainReferenceOnSeededMaps) {
  int found = 0;
  int unreachable = 0;
  for (const Walking &walking : WALKINGS) {
    // One finder and one Dijkstra map serve all 18 maps of a walking, whose sizes differ, so
    // anything carried over from an earlier map would show as a wrong cost.
    PathFinder finder(walking.settings);
    DijkstraMap distances(walking.settings);
    for (CostKind costs : COST_KINDS) {
      for (unsigned seed = 1; seed <= 6; seed++) {
        // Seeds 1 to 6 give densities from 0.21 to 0.51 and maps from 19 x 13 to 24 x 12.
        const double density = 0.15 + 0.06 * seed;
        const GridMap map = randomCostMap(18 + seed, 12 + seed % 3, density, costs, seed);
        Random random(seed);
        // The goal may land on a wall. The reference then gives 0 there and infinity everywhere
        // else, and both searches have to agree.
        const GridPoint goal{static_cast<int>(random.below(map.getWidth())),
                             static_cast<int>(random.below(map.getHeight()))};
        const std::vector<double> reference = test::referenceDistances(map, walking.settings, goal);
        ASSERT_EQ(distances.compute(map, {goal}), 0);
        for (int y = 0; y < map.getHeight(); y++) {
          for (int x = 0; x < map.getWidth(); x++) {
            const GridPoint start{x, y};
            const double expected = reference[y * map.getWidth() + x];
            const std::string where = std::string(walking.name) + " seed " + std::to_string(seed) +
                                      " from (" + std::to_string(x) + ", " + std::to_string(y) +
                                      ")";
            // The Dijkstra map is compared on walkable cells only. A* below is also started from
            // walls, where the reference can be finite because only the cell stepped onto must be
            // walkable.
            if (map.isWalkable(x, y)) {
              const float value = distances.getValue(start);
              ASSERT_TRUE(std::isinf(expected) ? std::isinf(value) : nearlyEqual(value, expected))
                  << where << ": Dijkstra " << value << ", reference " << expected;
              double rolled = 0;
              // An unreachable start must still give a valid walk; an empty one counts, at cost 0.
              // The cost is therefore compared only where the reference is finite.
              ASSERT_TRUE(isWalk(map, walking.settings, start, distances.pathFrom(start), rolled))
                  << where;
              ASSERT_TRUE(std::isinf(expected) || nearlyEqual(rolled, expected)) << where;
            }
            // A* from a third of the starts keeps the test quick.
            if ((x + y) % 3 != 0) {
              continue;
            }
            const Path path = finder.find(map, start, goal);
            if (std::isinf(expected)) {
              ASSERT_EQ(path.status, PathStatus::NO_PATH) << where;
              unreachable++;
              continue;
            }
            ASSERT_TRUE(path.found()) << where;
            double walked = 0;
            ASSERT_TRUE(isWalk(map, walking.settings, start, path.cells, walked)) << where;
            // An empty path is right only when the walker already stands on the goal; otherwise
            // the last cell must be the goal, or a cheap walk to somewhere else could pass.
            ASSERT_TRUE(path.cells.empty() ? start == goal : path.cells.back() == goal) << where;
            ASSERT_TRUE(nearlyEqual(walked, expected))
                << where << ": walked " << walked << ", reference " << expected;
            ASSERT_TRUE(nearlyEqual(path.cost, expected)) << where << ": cost " << path.cost;
            found++;
          }
        }
      }
    }
  }
  // Both outcomes were met often enough to mean something.
  EXPECT_GT(found, 2000);
  EXPECT_GT(unreachable, 300) << found;
}

TEST(PathFinderCornerTest, EachCornerRuleLetsThroughWhatItSays) {
  // A diagonal wall between the two floors, and a single wall at a corner.
  const std::vector<std::string> between = {
      "@#", //
      "#G", //
  };
  const std::vector<std::string> past = {
      "@.", //
      "#G", //
  };
  // The step counts double as the expected outcome: 0 means that no path may be found.
  struct Case {
    CornerRule rule;
    std::size_t steps_between; ///< 0: no path
    std::size_t steps_past;
  };
  const Case cases[] = {
      {CornerRule::PASS_BETWEEN_WALLS, 1, 1},
      {CornerRule::NOT_BETWEEN_WALLS, 0, 1},
      {CornerRule::NOT_PAST_WALLS, 0, 2},
  };
  for (const Case &c : cases) {
    // At equal cell costs a diagonal of 1.41 beats the 2 of going round by the sides, so the path
    // has one step wherever the rule allows the diagonal, and two where NOT_PAST_WALLS forces the
    // way over (1, 0).
    PathFinder finder(eightWays(1.41f, c.rule));
    const Path through = finder.find(test::mapFromPicture(between), {0, 0}, {1, 1});
    EXPECT_EQ(through.found(), c.steps_between > 0) << static_cast<int>(c.rule);
    EXPECT_EQ(through.cells.size(), c.steps_between) << static_cast<int>(c.rule);
    const Path round = finder.find(test::mapFromPicture(past), {0, 0}, {1, 1});
    ASSERT_TRUE(round.found());
    EXPECT_EQ(round.cells.size(), c.steps_past) << static_cast<int>(c.rule);
    DijkstraMap distances(eightWays(1.41f, c.rule));
    // Computed from the goal's end, so the Dijkstra map has to apply the corner rule just as the
    // search from the start does.
    ASSERT_EQ(distances.compute(test::mapFromPicture(between), {{1, 1}}), 0);
    EXPECT_EQ(distances.isReachable({0, 0}), c.steps_between > 0);
  }
}

TEST_F(PathFinderTest, ZigzagsWhenDiagonalsAreCheaperThanSides) {
  const GridMap open = test::scatteredWalls(12, 5, 0.0, 1);
  PathFinder finder(eightWays(0.5f, CornerRule::NOT_BETWEEN_WALLS));
  // The goal is eight columns away and a step covers at most one, so eight steps is the minimum.
  // Eight is even, so alternating up and down ends on the starting row at 8 * 0.5 = 4, where the
  // straight line costs 8.
  const Path path = finder.find(open, {1, 2}, {9, 2});
  ASSERT_TRUE(path.found());
  EXPECT_FLOAT_EQ(path.cost, 4.0f) << "eight diagonal steps of 0.5";
  EXPECT_EQ(path.cells.size(), 8U);
}

TEST_F(PathFinderTest, FindsNoPathToWhatCannotBeReached) {
  const std::vector<std::string> rows = {
      "@..#...", //
      "...#.G.", //
      "...#...", //
      "####..#", //
  };
  const GridMap map = test::mapFromPicture(rows);
  PathFinder finder;
  // The wall in column 3 runs through all four rows, and no step, diagonal or not, can jump a
  // column.
  EXPECT_EQ(finder.find(map, {0, 0}, test::picturePoint(rows, 'G')).status, PathStatus::NO_PATH);
  EXPECT_EQ(finder.find(map, {0, 0}, {3, 1}).status, PathStatus::NO_PATH) << "a wall as the goal";
  const Path to_itself = finder.find(map, {1, 1}, {1, 1});
  EXPECT_TRUE(to_itself.found());
  EXPECT_TRUE(to_itself.cells.empty());
  EXPECT_EQ(to_itself.cost, 0.0f);
  // The start is a wall, which does not matter: only the cells entered, two of them up to (5, 1),
  // have to be walkable.
  const Path off_a_wall = finder.find(map, {3, 1}, {5, 1});
  ASSERT_TRUE(off_a_wall.found()) << "a walker stands where it stands";
  EXPECT_EQ(off_a_wall.cells.size(), 2U);
}

TEST_F(PathFinderTest, RefusesCellsOutsideTheMapAndUnusableDiagonalCosts) {
  const GridMap map = test::scatteredWalls(6, 4, 0.0, 1);
  PathFinder finder;
  EXPECT_EQ(finder.find(map, {-1, 1}, {2, 2}).status, PathStatus::REFUSED);
  // The columns run from 0 to 5, so 6 is the first one outside.
  EXPECT_EQ(finder.find(map, {1, 1}, {6, 2}).status, PathStatus::REFUSED);
  for (float cost :
       {-1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    // Building a finder with an unusable cost is allowed; it is `find()` that refuses. Both cells
    // lie inside the open map, so the cost is the only ground for refusal.
    PathFinder bad(eightWays(cost, CornerRule::NOT_BETWEEN_WALLS));
    const Path path = bad.find(map, {1, 1}, {2, 2});
    EXPECT_EQ(path.status, PathStatus::REFUSED) << cost;
    EXPECT_TRUE(path.cells.empty());
  }
  EXPECT_TRUE(test::logContains("PathFinder::find(): cell (-1, 1) is outside the 6 x 4 map"));
  EXPECT_TRUE(test::logContains("PathFinder::find(): cell (6, 2) is outside the 6 x 4 map"));
  EXPECT_TRUE(test::logContains(
      "PathFinder::find(): diagonal cost -1 refused, it must be finite and at least 0"));
  EXPECT_TRUE(test::logContains(
      "PathFinder::find(): diagonal cost nan refused, it must be finite and at least 0"));
  EXPECT_TRUE(test::logContains(
      "PathFinder::find(): diagonal cost inf refused, it must be finite and at least 0"));
}

} // namespace
} // namespace vn
