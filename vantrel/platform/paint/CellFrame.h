#ifndef VN_PLATFORM_PAINT_CELL_FRAME_H
#define VN_PLATFORM_PAINT_CELL_FRAME_H

#include <cstdint>
#include <vector>

#include "vantrel/platform/Rgb.h"

namespace vn {

/// What one cell of the window shows: a character in a colour on a background.
struct Cell {
  /// The character, a Unicode code point; a space shows only the background.
  std::uint32_t code_point;
  /// The character's colour, and the cell's background.
  ///@{
  Rgb color;
  Rgb background;
  ///@}
};

/// Whether two cells show the same.
///@{
inline bool operator==(const Cell &left, const Cell &right) {
  return left.code_point == right.code_point && left.color == right.color &&
         left.background == right.background;
}

inline bool operator!=(const Cell &left, const Cell &right) {
  return !(left == right);
}
///@}

/// The cells of one row from `first_column` up to, not including, `end_column`.
struct CellRun {
  /// The row, and the run's first column and the one past its last.
  ///@{
  int row;
  int first_column;
  int end_column;
  ///@}
};

/// Whether two runs cover the same cells.
///@{
inline bool operator==(const CellRun &left, const CellRun &right) {
  return left.row == right.row && left.first_column == right.first_column &&
         left.end_column == right.end_column;
}

inline bool operator!=(const CellRun &left, const CellRun &right) {
  return !(left == right);
}
///@}

/// What a window of cells shows in one frame, column by column and row by
/// row, so that a back-end can tell what changed since the last frame.
class CellFrame {
public:
  /// Makes the grid `columns` by `rows` cells (none when either is below 1),
  /// every cell a blank on black.
  void resize(int columns, int rows);

  /// Makes every cell a blank on `background`.
  void clear(Rgb background);

  /// Puts `cell` at (column, row); a later cell there replaces it, a place
  /// outside the grid is ignored.
  void set(int column, int row, const Cell &cell);

  /// The cell at (column, row), which must lie inside the grid.
  const Cell &at(int column, int row) const;

  /// The grid's size in cells.
  ///@{
  int getColumns() const;
  int getRows() const;
  ///@}

  /// Whether (column, row) lies inside the grid.
  bool contains(int column, int row) const;

private:
  std::size_t indexOf(int column, int row) const;

  int columns = 0;
  int rows = 0;
  std::vector<Cell> cells;
};

/// The cells that differ between `before` and `now`, as runs of neighbouring
/// changed cells row by row, top to bottom and left to right; every cell of
/// `now` when the two grids differ in size.
std::vector<CellRun> changedRuns(const CellFrame &before, const CellFrame &now);

} // namespace vn

#endif
