/*
 * Tests makeMaze() by the shape of its result: joined floors, a closed edge and a floor count that
 * leaves no room for loops. Repeatability by seed and refused sizes have tests of their own.
 */
#include <string>

#include <gtest/gtest.h>

#include "FloorChecks.h"
#include "GridLogFixture.h"
#include "vantrel/grid/Mazes.h"

namespace vn {
namespace {

using MazesTest = test::GridLogFixture;

TEST_F(MazesTest, DigsEveryPassageCellWithExactlyOneWayBetweenAnyTwo) {
  struct Size {
    int width, height;
  };
  for (Size size : {Size{81, 51}, Size{80, 50}, Size{3, 3}, Size{41, 5}}) {
    for (unsigned seed = 0; seed < 4; ++seed) {
      SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height) + ", seed " +
                   std::to_string(seed));
      Random random(seed);
      const GridMap maze = makeMaze(size.width, size.height, random);
      EXPECT_TRUE(test::floorsAreJoined(maze));
      EXPECT_TRUE(test::edgeIsRock(maze));
      // Passage cells lie on odd coordinates inside the edge. For 80 x 50 the integer divisions
      // give 39 columns and 24 rows, so the maze must have 2 * 39 * 24 - 1 = 1871 floors.
      const int columns = (size.width - 1) / 2, rows = (size.height - 1) / 2;
      for (int y = 1; y < size.height - 1; y += 2) {
        for (int x = 1; x < size.width - 1; x += 2) {
          EXPECT_TRUE(maze.isWalkable(x, y));
        }
      }
      // Joined floors with one passage fewer than passage cells form a tree.
      EXPECT_EQ(static_cast<std::size_t>(2 * columns * rows - 1), test::floorsOf(maze).size());
    }
  }
}

TEST_F(MazesTest, TheSameSeedGivesTheSameMaze) {
  // One generator for each maze, because digging draws from it and would shift the next result.
  Random first(9), again(9), other(10);
  const GridMap maze = makeMaze(31, 21, first);
  EXPECT_TRUE(maze == makeMaze(31, 21, again));
  EXPECT_TRUE(maze != makeMaze(31, 21, other));
}

TEST_F(MazesTest, RefusesMapsTooSmallOrTooLarge) {
  Random random(1);
  EXPECT_EQ(0, makeMaze(2, 9, random).getWidth());
  // This size breaks the side limit, the next one the limit on cells.
  EXPECT_EQ(0, makeMaze(GridMap::MAX_SIDE + 1, 3, random).getWidth());
  EXPECT_EQ(0, makeMaze(4097, 4097, random).getWidth());
  EXPECT_TRUE(test::logContains("makeMaze(): size 2 x 9 refused, each side must be at least 3"));
}

} // namespace
} // namespace vn
