#ifndef VN_GRID_POINT_H
#define VN_GRID_POINT_H

namespace vn {

/// A cell of a grid map by column `x` and row `y`, the first row at the top.
struct GridPoint {
  int x = 0; ///< the column, from 0 at the left
  int y = 0; ///< the row, from 0 at the top

  /// Whether two points name the same cell.
  ///@{
  friend bool operator==(GridPoint a, GridPoint b) { return a.x == b.x && a.y == b.y; }
  friend bool operator!=(GridPoint a, GridPoint b) { return !(a == b); }
  ///@}
};

} // namespace vn

#endif
