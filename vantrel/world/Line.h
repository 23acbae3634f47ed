#ifndef VN_LINE_H
#define VN_LINE_H

#include "vantrel/world/Position.h"

namespace vn {

/// A segment from p1 to p2.
class Line {
public:
  Line();
  Line(Position p1, Position p2);

  Position getP1() const;
  Position getP2() const;
  void setP1(Position p1);
  void setP2(Position p2);

private:
  Position p1;
  Position p2;
};

} // namespace vn

#endif
