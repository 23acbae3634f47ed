/*
 * Tests a grid map's flags, costs, size limits, copying, equality and least cost. Refused setters
 * are judged by their -1, by the state left behind and by lines read back from the log that the
 * fixture starts before a test. A refused size has no return code to check, so it shows as a 0 x 0
 * map. The least cost is compared with a plain scan of the cells after random changes.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GridLogFixture.h"
#include "vantrel/grid/GridMap.h"
#include "vantrel/grid/Random.h"

namespace vn {
namespace {

using GridMapTest = test::GridLogFixture;

TEST_F(GridMapTest, StartsOpaqueAndNotWalkableAtTheSizeAsked) {
  const GridMap map(7, 3);
  EXPECT_EQ(7, map.getWidth());
  EXPECT_EQ(3, map.getHeight());
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 7; ++x) {
      EXPECT_FALSE(map.isTransparent(x, y));
      EXPECT_FALSE(map.isWalkable(x, y));
      EXPECT_EQ(GridMap::DEFAULT_COST, map.getCost(x, y));
    }
  }
  EXPECT_FALSE(map.hasCosts());
}

TEST_F(GridMapTest, KeepsEachFlagOfEachCellApart) {
  GridMap map(4, 4);
  ASSERT_EQ(0, map.setTransparent(1, 2, true));
  ASSERT_EQ(0, map.setWalkable(2, 1, true));
  ASSERT_EQ(0, map.setCell(3, 3, true, true));
  // Cells (1, 2) and (2, 1) mirror each other and hold different flags, so swapping x and y in
  // just the setter or just the getter fails here.
  EXPECT_TRUE(map.isTransparent(1, 2));
  EXPECT_FALSE(map.isWalkable(1, 2));
  EXPECT_TRUE(map.isWalkable(2, 1));
  EXPECT_FALSE(map.isTransparent(2, 1));
  EXPECT_TRUE(map.isTransparent(3, 3) && map.isWalkable(3, 3));
  // Cell (3, 3) has both flags; taking one away must not disturb the other.
  ASSERT_EQ(0, map.setTransparent(3, 3, false));
  EXPECT_FALSE(map.isTransparent(3, 3));
  EXPECT_TRUE(map.isWalkable(3, 3));
  EXPECT_FALSE(map.isTransparent(2, 2));
}

TEST_F(GridMapTest, RefusesCellsOutsideWithALogLineAndChangesNothing) {
  GridMap map(5, 4);
  const GridMap before = map;
  // Beyond the sides and a corner, (5, 0) matters because counting row by row in a map 5 wide
  // gives it the index of (0, 1), so a check on the index alone would accept it. The int limits
  // would overflow careless arithmetic.
  const std::vector<GridPoint> outside = {{-1, 0},
                                          {0, -1},
                                          {5, 0},
                                          {0, 4},
                                          {5, 4},
                                          {std::numeric_limits<int>::min(), 2},
                                          {2, std::numeric_limits<int>::max()}};
  for (GridPoint cell : outside) {
    SCOPED_TRACE("(" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + ")");
    EXPECT_FALSE(map.contains(cell));
    EXPECT_EQ(-1, map.setCell(cell.x, cell.y, true, true));
    EXPECT_EQ(-1, map.setTransparent(cell.x, cell.y, true));
    EXPECT_EQ(-1, map.setWalkable(cell.x, cell.y, true));
    EXPECT_EQ(-1, map.setCost(cell.x, cell.y, 2));
    // A refused read gives -1, which cannot be mistaken for a stored cost, since costs below zero
    // are refused.
    EXPECT_EQ(-1, map.getCost(cell.x, cell.y));
    EXPECT_FALSE(map.isTransparent(cell.x, cell.y));
    EXPECT_FALSE(map.isWalkable(cell.x, cell.y));
  }
  EXPECT_TRUE(map == before);
  EXPECT_TRUE(test::logContains("GridMap::setWalkable(): cell (5, 4) is outside the 5 x 4 map"));
  EXPECT_TRUE(test::logContains("GridMap::getCost(): cell (-1, 0) is outside the 5 x 4 map"));
}

TEST_F(GridMapTest, RefusesCostsBelowZeroOrNotFinite) {
  GridMap map(3, 3);
  ASSERT_EQ(0, map.setCost(1, 1, 2.5f));
  // NaN compares false with everything, so a check written only as "below zero" would let it
  // through. The 2.5 set beforehand must survive each refusal.
  for (float cost : {-0.5f, -std::numeric_limits<float>::infinity(),
                     std::numeric_limits<float>::infinity(), std::nanf("")}) {
    SCOPED_TRACE(cost);
    EXPECT_EQ(-1, map.setCost(1, 1, cost));
    EXPECT_EQ(2.5f, map.getCost(1, 1));
  }
  // Zero is the lowest cost taken, and it must stay distinct from a cell never given a cost, which
  // still reads as the default.
  EXPECT_EQ(0, map.setCost(0, 0, 0.0f));
  EXPECT_EQ(0.0f, map.getCost(0, 0));
  EXPECT_EQ(GridMap::DEFAULT_COST, map.getCost(2, 2));
  EXPECT_TRUE(test::logContains(
      "GridMap::setCost(): cost -0.5 of cell (1, 1) refused, it must be finite and at least 0"));
}

TEST_F(GridMapTest, RefusesImpossibleSizesWithAnEmptyMap) {
  // 4097 x 4096 is 16781312 cells, one column of 4096 over the limit. 2^30 x 8 is 2^33, which
  // wraps to 0 in 32 bits. 16385 x 2 is only 32770 cells, so it has to fail on its side, not on
  // its area.
  for (auto size : std::vector<std::pair<int, int>>{
           {-1, 5}, {5, -1}, {4097, 4096}, {1 << 30, 8}, {16385, 2}, {1, 16385}}) {
    GridMap map(size.first, size.second);
    EXPECT_EQ(0, map.getWidth());
    EXPECT_EQ(0, map.getHeight());
    EXPECT_EQ(-1, map.setCell(0, 0, true, true));
  }
  EXPECT_TRUE(test::logContains("GridMap::GridMap(): size -1 x 5 refused, the map is empty"));
  const GridMap largest(4096, 4096);
  EXPECT_EQ(4096, largest.getWidth());
  const GridMap longest(GridMap::MAX_SIDE, 3);
  EXPECT_EQ(GridMap::MAX_SIDE, longest.getWidth());
  // A side of 0 is accepted: the height of 9 is kept, where a refused size would give 0, yet the
  // map contains no cell.
  const GridMap flat(0, 9);
  EXPECT_EQ(9, flat.getHeight());
  EXPECT_FALSE(flat.contains(0, 0));
}

TEST_F(GridMapTest, CopiesAreIndependentAndClearKeepsTheSize) {
  GridMap map(6, 2);
  map.setCell(4, 1, true, false);
  map.setCost(4, 1, 3);
  GridMap copy = map;
  EXPECT_TRUE(copy == map);
  copy.setCell(4, 1, false, true);
  EXPECT_TRUE(map.isTransparent(4, 1));
  // The copy's flags were changed just before, so this also shows that setCell() leaves the cost
  // alone.
  EXPECT_EQ(3.0f, copy.getCost(4, 1));
  EXPECT_TRUE(copy != map);

  map.clear(true, true);
  EXPECT_EQ(6, map.getWidth());
  // clear() drops the cost of 3 set earlier as well as resetting the flags.
  EXPECT_FALSE(map.hasCosts());
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 6; ++x) {
      EXPECT_TRUE(map.isTransparent(x, y) && map.isWalkable(x, y));
      EXPECT_EQ(GridMap::DEFAULT_COST, map.getCost(x, y));
    }
  }
  map.clear();
  EXPECT_FALSE(map.isTransparent(0, 0) || map.isWalkable(0, 0));
}

TEST_F(GridMapTest, EqualityCountsAnUnsetCostAsTheDefault) {
  GridMap plain(2, 2);
  GridMap costed(2, 2);
  // Storing the default explicitly must not make the maps differ, so equality has to go by the
  // cost a cell reads as, not by whether one was set.
  costed.setCost(0, 1, GridMap::DEFAULT_COST);
  EXPECT_TRUE(plain == costed);
  costed.setCost(0, 1, 4);
  EXPECT_FALSE(plain == costed);
  // Both maps have 6 blank cells, so only comparing the sides tells them apart.
  EXPECT_FALSE(GridMap(2, 3) == GridMap(3, 2));
}

/// The least of every cell's cost, read cell by cell.
float leastCostRead(const GridMap &map) {
  float least = std::numeric_limits<float>::infinity();
  for (int y = 0; y < map.getHeight(); ++y) {
    for (int x = 0; x < map.getWidth(); ++x) {
      least = std::min(least, map.getCost(x, y));
    }
  }
  return least;
}

TEST_F(GridMapTest, KeepsItsLeastCostAsCostsRiseAndFall) {
  GridMap map(5, 4);
  EXPECT_EQ(GridMap::DEFAULT_COST, map.getLeastCost());
  // Few distinct costs, so that cells often share the least and the last of
  // them is often raised.
  Random random(7);
  for (int change = 0; change < 2000; ++change) {
    const int x = static_cast<int>(random.below(5));
    const int y = static_cast<int>(random.below(4));
    map.setCost(x, y, 0.5f * static_cast<float>(random.below(6)));
    ASSERT_EQ(leastCostRead(map), map.getLeastCost()) << "after change " << change;
    // True after changes 499, 999, 1499 and 1999. The last falls on the final pass, so the loop
    // ends with a cleared map, which the raising of every cell below starts from.
    if (change % 500 == 499) {
      const GridMap copy = map;
      ASSERT_EQ(map.getLeastCost(), copy.getLeastCost());
      map.clear();
      ASSERT_EQ(GridMap::DEFAULT_COST, map.getLeastCost());
    }
  }
  // Every cell raised above the default, one by one: the bound follows.
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 5; ++x) {
      map.setCost(x, y, 3);
    }
  }
  EXPECT_EQ(3.0f, map.getLeastCost());
  // A refused cost must not reach the tracked least either, although -2 would be below the present
  // 3.
  EXPECT_EQ(-1, map.setCost(0, 0, -2));
  EXPECT_EQ(3.0f, map.getLeastCost());
}

} // namespace
} // namespace vn
