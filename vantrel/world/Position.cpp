/*
 * Stores a cell's two int coordinates as given, without range checks; equality needs both to
 * match, and inequality is its negation, so the two cannot disagree.
 */
#include "vantrel/world/Position.h"

namespace vn {

Position::Position() : Position(0, 0) {}

Position::Position(int x, int y) : x(x), y(y) {}

int Position::getX() const {
  return x;
}

int Position::getY() const {
  return y;
}

void Position::setX(int new_x) {
  x = new_x;
}

void Position::setY(int new_y) {
  y = new_y;
}

void Position::setXY(int new_x, int new_y) {
  x = new_x;
  y = new_y;
}

bool Position::operator==(const Position &other) const {
  return x == other.x && y == other.y;
}

bool Position::operator!=(const Position &other) const {
  return !(*this == other);
}

} // namespace vn
