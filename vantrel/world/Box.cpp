/*
 * Keeps a corner and two extents exactly as given: no constructor or setter checks or reorders
 * them, so a negative extent is stored unchanged and also counts in comparisons.
 */
#include "vantrel/world/Box.h"

namespace vn {

Box::Box() : Box(Position(), 0, 0) {}

Box::Box(Position corner, int horizontal, int vertical)
    : corner(corner), horizontal(horizontal), vertical(vertical) {}

Position Box::getCorner() const {
  return corner;
}

int Box::getHorizontal() const {
  return horizontal;
}

int Box::getVertical() const {
  return vertical;
}

void Box::setCorner(Position new_corner) {
  corner = new_corner;
}

void Box::setHorizontal(int new_horizontal) {
  horizontal = new_horizontal;
}

void Box::setVertical(int new_vertical) {
  vertical = new_vertical;
}

bool Box::operator==(const Box &other) const {
  return corner == other.corner && horizontal == other.horizontal && vertical == other.vertical;
}

bool Box::operator!=(const Box &other) const {
  // Defined through operator==, so the two cannot disagree.
  return !(*this == other);
}

} // namespace vn
