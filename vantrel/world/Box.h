#ifndef VN_BOX_H
#define VN_BOX_H

#include "vantrel/world/Position.h"

namespace vn {

/// A rectangle anchored at its smallest x and y. What the extents cover is
/// decided by each geometry test (see Geometry.h). Defined here in full, as a
/// Position is.
class Box {
public:
  /// A box at `corner` with the given extents, or the empty box at (0, 0).
  ///@{
  Box() : Box(Position(), 0, 0) {}
  Box(Position corner, int horizontal, int vertical)
      : corner(corner), horizontal(horizontal), vertical(vertical) {}
  ///@}

  /// The corner, and the extents along x and y in cells.
  ///@{
  Position getCorner() const { return corner; }
  int getHorizontal() const { return horizontal; }
  int getVertical() const { return vertical; }
  void setCorner(Position new_corner) { corner = new_corner; }
  void setHorizontal(int new_horizontal) { horizontal = new_horizontal; }
  void setVertical(int new_vertical) { vertical = new_vertical; }
  ///@}

  /// Equal when the corner and both extents are.
  ///@{
  bool operator==(const Box &other) const {
    return corner == other.corner && horizontal == other.horizontal && vertical == other.vertical;
  }
  bool operator!=(const Box &other) const { return !(*this == other); }
  ///@}

private:
  Position corner;
  int horizontal;
  int vertical;
};

} // namespace vn

#endif
