#ifndef VN_BOX_H
#define VN_BOX_H

#include "vantrel/world/Position.h"

namespace vn {

/// A rectangle anchored at its smallest x and y. What the extents cover is
/// decided by each geometry test (see Geometry.h).
class Box {
public:
  /// A box at `corner` with the given extents, or the empty box at (0, 0).
  ///@{
  Box();
  Box(Position corner, int horizontal, int vertical);
  ///@}

  /// The corner, and the extents along x and y in cells.
  ///@{
  Position getCorner() const;
  int getHorizontal() const;
  int getVertical() const;
  void setCorner(Position corner);
  void setHorizontal(int horizontal);
  void setVertical(int vertical);
  ///@}

  /// Equal when the corner and both extents are.
  ///@{
  bool operator==(const Box &other) const;
  bool operator!=(const Box &other) const;
  ///@}

private:
  Position corner;
  int horizontal;
  int vertical;
};

} // namespace vn

#endif
