/*
 * Stores two end points by value; a default line takes both ends from Position's own default.
 */
#include "vantrel/world/Line.h"

namespace vn {

Line::Line() = default;

Line::Line(Position p1, Position p2) : p1(p1), p2(p2) {}

Position Line::getP1() const {
  return p1;
}

Position Line::getP2() const {
  return p2;
}

void Line::setP1(Position new_p1) {
  p1 = new_p1;
}

void Line::setP2(Position new_p2) {
  p2 = new_p2;
}

} // namespace vn
