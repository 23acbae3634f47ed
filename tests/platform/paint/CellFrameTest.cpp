/*
 * Checks a grid of character cells and the comparison that lists where two grids differ. The tests
 * build a blank frame, change a copy or a second frame, and compare the runs found with those
 * expected. A run holds a row, its first changed column and the column after its last, so {1, 1,
 * 4} means columns 1 to 3 of row 1.
 */
#include <gtest/gtest.h>

#include <vector>

#include "vantrel/platform/paint/CellFrame.h"

namespace vn {
namespace {

const Rgb BLACK = {0, 0, 0};
const Rgb NAVY = {0, 0, 0x80};
const Rgb WHITE = {255, 255, 255};
const Cell LETTER_A = {U'A', WHITE, BLACK};
const Cell LETTER_B = {U'B', WHITE, BLACK};

CellFrame frameOf(int columns, int rows) {
  CellFrame frame;
  frame.resize(columns, rows);
  return frame;
}

TEST(CellFrame, ResizesClearsAndIgnoresPlacesOutsideTheGrid) {
  CellFrame frame = frameOf(4, 3);
  ASSERT_EQ(frame.getColumns(), 4);
  ASSERT_EQ(frame.getRows(), 3);
  EXPECT_EQ(frame.at(3, 2), (Cell{U' ', BLACK, BLACK}));
  // Column 4 of row 0 would be the first cell of row 1 if the place were turned into an index
  // unchecked. The last pair holds the extreme int values, which would overflow such a sum.
  for (const auto &[column, row] : std::vector<std::pair<int, int>>{
           {-1, 0}, {0, -1}, {4, 0}, {0, 3}, {-2147483647 - 1, 2147483647}}) {
    frame.set(column, row, LETTER_A);
  }
  frame.set(1, 1, LETTER_A);
  frame.set(1, 1, LETTER_B);
  EXPECT_EQ(frame.at(1, 1), LETTER_B) << "the last cell set wins";
  // Comparing the whole grid also shows that no outside place landed on another cell.
  EXPECT_EQ(changedRuns(frameOf(4, 3), frame), (std::vector<CellRun>{{1, 1, 2}}))
      << "only the cell set inside the grid changed";
  frame.clear(NAVY);
  EXPECT_EQ(frame.at(1, 1), (Cell{U' ', BLACK, NAVY}));
  // Sizes of -3 by -3 would multiply to 9 if they were kept, so the product also proves that
  // negative sizes give an empty grid.
  for (const auto &[columns, rows] : std::vector<std::pair<int, int>>{{0, 5}, {5, 0}, {-3, -3}}) {
    CellFrame empty = frameOf(columns, rows);
    EXPECT_EQ(empty.getColumns() * empty.getRows(), 0);
    empty.set(0, 0, LETTER_A);
    EXPECT_TRUE(changedRuns(frameOf(0, 0), empty).empty());
  }
}

// Which cells of a 6 x 2 grid change, and the runs that say so.
struct ChangeCase {
  const char *name;
  std::vector<std::pair<int, int>> changed_cells;
  std::vector<CellRun> runs;
};

TEST(CellFrame, ChangedCellsComeAsRunsRowByRow) {
  // In "row ends" the two cells follow each other in reading order, yet a run must not pass from
  // one row into the next.
  const std::vector<ChangeCase> cases = {
      {"nothing", {}, {}},
      {"one cell", {{2, 0}}, {{0, 2, 3}}},
      {"neighbours join", {{1, 1}, {2, 1}, {3, 1}}, {{1, 1, 4}}},
      {"a gap splits", {{0, 0}, {2, 0}}, {{0, 0, 1}, {0, 2, 3}}},
      {"row ends", {{5, 0}, {0, 1}}, {{0, 5, 6}, {1, 0, 1}}},
      {"whole rows", {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}, {{0, 0, 6}}},
  };
  for (const ChangeCase &change : cases) {
    const CellFrame before = frameOf(6, 2);
    CellFrame now = before;
    for (const auto &[column, row] : change.changed_cells) {
      now.set(column, row, LETTER_A);
    }
    EXPECT_EQ(changedRuns(before, now), change.runs) << change.name;
  }
}

TEST(CellFrame, EachPartOfACellCountsAsAChange) {
  // Each cell differs from a blank one in a single part; a space's text colour counts too, though
  // a space shows none of it.
  for (const Cell &changed :
       {Cell{U'A', BLACK, BLACK}, Cell{U' ', WHITE, BLACK}, Cell{U' ', BLACK, WHITE}}) {
    const CellFrame before = frameOf(1, 1);
    CellFrame now = before;
    now.set(0, 0, changed);
    EXPECT_EQ(changedRuns(before, now), (std::vector<CellRun>{{0, 0, 1}}));
  }
}

// All these frames are blank, so the size alone must cause the runs, with none of the old cells
// taken as unchanged.
TEST(CellFrame, AGridOfAnotherSizeChangesEveryCell) {
  const std::vector<CellRun> every_row = {{0, 0, 3}, {1, 0, 3}};
  EXPECT_EQ(changedRuns(frameOf(2, 2), frameOf(3, 2)), every_row);
  EXPECT_EQ(changedRuns(frameOf(3, 1), frameOf(3, 2)), every_row);
  EXPECT_EQ(changedRuns(CellFrame(), frameOf(3, 2)), every_row);
}

} // namespace
} // namespace vn
