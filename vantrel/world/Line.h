#ifndef VN_LINE_H
#define VN_LINE_H

#include "vantrel/world/Position.h"

namespace vn {

/// A segment from p1 to p2, for area queries of the world.
class Line {
public:
  /// The segment from `p1` to `p2`, or the point (0, 0).
  ///@{
  Line();
  Line(Position p1, Position p2);
  ///@}

  /// The end points.
  ///@{
  Position getP1() const;
  Position getP2() const;
  void setP1(Position p1);
  void setP2(Position p2);
  ///@}

private:
  Position p1;
  Position p2;
};

} // namespace vn

#endif
