#include "vantrel/world/Geometry.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "vantrel/world/Object.h"
#include "vantrel/world/WorldManager.h"

namespace vn {

namespace {

// The crossing test of two segments divides two cross products by a third.
// Each is formed with its first product in single precision and its second in
// integers, which fixes how the result rounds for far-apart points.
float crossProduct(int a1, int a2, int b1, int b2) {
  // The integer product in 64 bits: far-apart cells would overflow an int.
  return static_cast<float>(a1) * static_cast<float>(a2) -
         static_cast<float>(static_cast<int64_t>(b1) * b2);
}

bool unitInterval(float value) {
  return value >= 0.0f && value <= 1.0f;
}

} // namespace

bool valueInRange(int value, int min, int max) {
  return min <= value && value <= max;
}

bool boxContainsPosition(Box box, Position where) {
  const Position corner = box.getCorner();
  return valueInRange(where.getX(), corner.getX(), corner.getX() + box.getHorizontal()) &&
         valueInRange(where.getY(), corner.getY(), corner.getY() + box.getVertical());
}

bool boxIntersectsBox(Box a, Box b) {
  const Position a_corner = a.getCorner();
  const Position b_corner = b.getCorner();
  const bool x_overlap =
      valueInRange(a_corner.getX(), b_corner.getX(), b_corner.getX() + b.getHorizontal() - 1) ||
      valueInRange(b_corner.getX(), a_corner.getX(), a_corner.getX() + a.getHorizontal() - 1);
  const bool y_overlap =
      valueInRange(a_corner.getY(), b_corner.getY(), b_corner.getY() + b.getVertical() - 1) ||
      valueInRange(b_corner.getY(), a_corner.getY(), a_corner.getY() + a.getVertical() - 1);
  return x_overlap && y_overlap;
}

bool circleIntersectsBox(Circle circle, Box box) {
  const int left = box.getCorner().getX();
  const int top = box.getCorner().getY();
  const int right = left + box.getHorizontal();
  const int bottom = top + box.getVertical();
  const Position corners[] = {Position(left, top), Position(right, top), Position(left, bottom),
                              Position(right, bottom)};
  for (const Position &corner : corners) {
    if (circle.getRadius() > distance(corner, circle.getCenter())) {
      return true;
    }
  }
  return false;
}

bool lineIntersectsLine(Line a, Line b) {
  const Position a1 = a.getP1();
  const Position a2 = a.getP2();
  const Position b1 = b.getP1();
  const Position b2 = b.getP2();
  const float d = crossProduct(a2.getX() - a1.getX(), b2.getY() - b1.getY(), b2.getX() - b1.getX(),
                               a2.getY() - a1.getY());
  if (d == 0.0f) {
    return false;
  }
  const float ua = crossProduct(a1.getY() - b1.getY(), b2.getX() - b1.getX(), a1.getX() - b1.getX(),
                                b2.getY() - b1.getY()) /
                   d;
  const float ub = crossProduct(a1.getY() - b1.getY(), a2.getX() - a1.getX(), a1.getX() - b1.getX(),
                                a2.getY() - a1.getY()) /
                   d;
  return unitInterval(ua) && unitInterval(ub);
}

bool lineIntersectsBox(Line line, Box box) {
  const int left = box.getCorner().getX();
  const int top = box.getCorner().getY();
  const int right = left + box.getHorizontal();
  const int bottom = top + box.getVertical();
  const bool top_edge = lineIntersectsLine(line, Line(Position(left, top), Position(right, top)));
  const bool right_edge =
      lineIntersectsLine(line, Line(Position(right, top), Position(right, bottom)));
  const bool bottom_edge =
      lineIntersectsLine(line, Line(Position(left, bottom), Position(right, bottom)));
  const bool left_edge =
      lineIntersectsLine(line, Line(Position(left, top), Position(left, bottom)));
  const bool inside =
      boxContainsPosition(box, line.getP1()) && boxContainsPosition(box, line.getP2());
  return top_edge || right_edge || bottom_edge || left_edge || inside;
}

float distance(Position a, Position b) {
  // 64-bit so that far-apart cells cannot overflow the sum of squares.
  const int64_t dx = std::llabs(static_cast<int64_t>(a.getX()) - b.getX());
  const int64_t dy = std::llabs(static_cast<int64_t>(a.getY()) - b.getY());
  return static_cast<float>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
}

Box getWorldBox(const Object *object) {
  return getWorldBox(object, object->getPosition());
}

Box getWorldBox(const Object *object, Position where) {
  Box box = object->getBox();
  const Position corner = box.getCorner();
  box.setCorner(Position(corner.getX() + where.getX(), corner.getY() + where.getY()));
  return box;
}

Position viewToWorld(Position view_pos) {
  const Position corner = WorldManager::getInstance().getView().getCorner();
  return Position(view_pos.getX() + corner.getX(), view_pos.getY() + corner.getY());
}

Position worldToView(Position world_pos) {
  const Position corner = WorldManager::getInstance().getView().getCorner();
  return Position(world_pos.getX() - corner.getX(), world_pos.getY() - corner.getY());
}

} // namespace vn
