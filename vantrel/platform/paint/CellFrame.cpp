/*
 * Keeps a grid of cells row by row in one array and reports which stretches differ between two
 * frames. Frames of equal size are compared cell by cell; otherwise every row of the new frame
 * counts as changed.
 */
#include "vantrel/platform/paint/CellFrame.h"

#include <algorithm>

namespace vn {

namespace {
const Cell BLANK = {U' ', {0, 0, 0}, {0, 0, 0}};

// Every cell of `frame`, one run a row.
std::vector<CellRun> everyRow(const CellFrame &frame) {
  std::vector<CellRun> runs;
  for (int row = 0; row < frame.getRows(); row++) {
    runs.push_back({row, 0, frame.getColumns()});
  }
  return runs;
}

// Adds the runs of changed cells of one row to `runs`.
void addChangedRuns(const CellFrame &before, const CellFrame &now, int row,
                    std::vector<CellRun> &runs) {
  const int columns = now.getColumns();
  int column = 0;
  while (column < columns) {
    if (before.at(column, row) == now.at(column, row)) {
      column++;
      continue;
    }
    // A run's end is one past its last changed cell: with changes in columns 2, 3 and 5, the runs
    // are 2 to 4 and 5 to 6.
    const int first = column;
    while (column < columns && before.at(column, row) != now.at(column, row)) {
      column++;
    }
    runs.push_back({row, first, column});
  }
}
} // namespace

// Either size below 1 makes both 0, so 5 by -1 becomes an empty 0 by 0 frame. Earlier contents are
// lost even when the size stays the same.
void CellFrame::resize(int new_columns, int new_rows) {
  const bool empty = new_columns < 1 || new_rows < 1;
  columns = empty ? 0 : new_columns;
  rows = empty ? 0 : new_rows;
  cells.assign(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), BLANK);
}

void CellFrame::clear(Rgb background) {
  Cell blank = BLANK;
  blank.background = background;
  std::fill(cells.begin(), cells.end(), blank);
}

void CellFrame::set(int column, int row, const Cell &cell) {
  if (contains(column, row)) {
    cells[indexOf(column, row)] = cell;
  }
}

// The caller must keep the position inside the frame; unlike set, this does not check it.
const Cell &CellFrame::at(int column, int row) const {
  return cells[indexOf(column, row)];
}

int CellFrame::getColumns() const {
  return columns;
}

int CellFrame::getRows() const {
  return rows;
}

bool CellFrame::contains(int column, int row) const {
  return column >= 0 && row >= 0 && column < columns && row < rows;
}

// With 80 columns, column 3 of row 2 is at 2 * 80 + 3 = 163.
std::size_t CellFrame::indexOf(int column, int row) const {
  return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) +
         static_cast<std::size_t>(column);
}

std::vector<CellRun> changedRuns(const CellFrame &before, const CellFrame &now) {
  // Must come before the comparison, which reads both frames at the same positions.
  if (before.getColumns() != now.getColumns() || before.getRows() != now.getRows()) {
    return everyRow(now);
  }
  std::vector<CellRun> runs;
  for (int row = 0; row < now.getRows(); row++) {
    addChangedRuns(before, now, row, runs);
  }
  return runs;
}

} // namespace vn
