/*
 * Tests gridLine() against lines written out by hand, then against properties that random lines
 * must have, and last on lines too long to draw. Cell lists are compared as the text from
 * describe(), so a failure prints both lines in full.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GridLogFixture.h"
#include "vantrel/grid/GridLine.h"
#include "vantrel/grid/GridMap.h"
#include "vantrel/grid/Random.h"

namespace vn {
namespace {

using GridLineTest = test::GridLogFixture;
using Cells = std::vector<GridPoint>;

std::string describe(const Cells &cells) {
  std::string text;
  for (GridPoint cell : cells) {
    text += "(" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + ") ";
  }
  return text;
}

TEST_F(GridLineTest, KnownLines) {
  struct Row {
    GridPoint from, to;
    Cells cells;
  };
  // On the way to (5, 2) the true height at x = 2 is 0.8, so row 1 is expected. On the way to (4,
  // 1) it is exactly 0.5 at x = 2, and that tie is expected to stay on row 0.
  const std::vector<Row> rows = {
      {{3, 4}, {3, 4}, {{3, 4}}},
      {{0, 0}, {4, 0}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}},
      {{0, 0}, {0, -3}, {{0, 0}, {0, -1}, {0, -2}, {0, -3}}},
      {{0, 0}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
      {{0, 0}, {5, 2}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}}},
      {{0, 0}, {4, 1}, {{0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 1}}},
      {{2, 2}, {-1, 3}, {{2, 2}, {1, 2}, {0, 3}, {-1, 3}}},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(describe({row.from, row.to}));
    const Cells cells = gridLine(row.from, row.to);
    EXPECT_EQ(describe(row.cells), describe(cells));
  }
}

TEST_F(GridLineTest, SteppedCloseToTheTrueLineAndTheSameFromEitherEnd) {
  Random random(17);
  for (int i = 0; i < 2000; ++i) {
    const GridPoint from{random.range(-30, 30), random.range(-30, 30)};
    const GridPoint to{random.range(-30, 30), random.range(-30, 30)};
    SCOPED_TRACE(describe({from, to}));
    const Cells cells = gridLine(from, to);
    Cells back = gridLine(to, from);
    std::reverse(back.begin(), back.end());
    ASSERT_EQ(describe(cells), describe(back));
    const int dx = to.x - from.x, dy = to.y - from.y;
    // One cell for each step along the longer span, plus the start. As this is at least 1, the
    // assertion also makes front() and back() valid below.
    ASSERT_EQ(static_cast<std::size_t>(std::max(std::abs(dx), std::abs(dy))) + 1, cells.size());
    EXPECT_TRUE(cells.front() == from && cells.back() == to);
    for (std::size_t k = 0; k < cells.size(); ++k) {
      if (k > 0) {
        EXPECT_LE(std::abs(cells[k].x - cells[k - 1].x), 1);
        EXPECT_LE(std::abs(cells[k].y - cells[k - 1].y), 1);
      }
      // Within half a cell of the true line, across its longer span.
      const double across = std::abs(static_cast<double>(cells[k].x - from.x) * dy -
                                     static_cast<double>(cells[k].y - from.y) * dx);
      // The cross product is the offset along the shorter axis times the longer span, so no
      // division is needed: for (0, 0) to (4, 1), cell (2, 0) gives |2 * 1 - 0 * 4| = 2, exactly
      // the bound 0.5 * 4.
      EXPECT_LE(across, 0.5 * std::max(std::abs(dx), std::abs(dy)) + 1e-9);
    }
  }
}

TEST_F(GridLineTest, RefusesLinesLongerThanAnyMap) {
  const int far = std::numeric_limits<int>::max();
  // These ends are 4294967294 apart, more than an int holds.
  EXPECT_TRUE(gridLine({-far, 0}, {far, 0}).empty());
  EXPECT_TRUE(gridLine({0, 0}, {0, GridMap::MAX_CELLS}).empty());
  EXPECT_TRUE(test::logContains("gridLine(): the line from (0, 0) to (0, 16777216) is refused"));
  EXPECT_EQ(4097u, gridLine({0, 0}, {4096, 4096}).size());
}

} // namespace
} // namespace vn
