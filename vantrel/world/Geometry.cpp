#include "vantrel/world/Geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "vantrel/world/Object.h"
#include "vantrel/world/WorldManager.h"

namespace vn {

namespace {

// A box's far edges lie up to twice as far out as an int reaches, the
// differences of two such places twice that again, and their products beyond
// 64 bits: computed this wide, nothing overflows, and whatever an int would
// have held comes out unchanged.
using Wide = __int128;

// A place in cells, wide enough for a box's far corner.
struct Point {
  std::int64_t x;
  std::int64_t y;
};

struct Segment {
  Point p1;
  Point p2;
};

Point pointOf(Position where) {
  return Point{where.getX(), where.getY()};
}

Point nearCorner(Box box) {
  return pointOf(box.getCorner());
}

Point farCorner(Box box) {
  const Point near = nearCorner(box);
  return Point{near.x + box.getHorizontal(), near.y + box.getVertical()};
}

bool inSpan(std::int64_t value, std::int64_t min, std::int64_t max) {
  return min <= value && value <= max;
}

// Both far edges inside.
bool boxContainsPoint(Box box, Point where) {
  const Point near = nearCorner(box);
  const Point far = farCorner(box);
  return inSpan(where.x, near.x, far.x) && inSpan(where.y, near.y, far.y);
}

// Whether a run of cells from `start` reaches `other_start`: `extent` counts its cells.
bool runReaches(std::int64_t start, int extent, std::int64_t other_start) {
  return inSpan(other_start, start, start + extent - 1);
}

// The crossing test of two segments divides two cross products by a third.
// Each is formed with its first product in single precision and its second in
// integers, which fixes how the result rounds for far-apart points.
float crossProduct(std::int64_t a1, std::int64_t a2, std::int64_t b1, std::int64_t b2) {
  return static_cast<float>(a1) * static_cast<float>(a2) -
         static_cast<float>(static_cast<Wide>(b1) * b2);
}

bool unitInterval(float value) {
  return value >= 0.0f && value <= 1.0f;
}

bool segmentsCross(Segment a, Segment b) {
  const Point a1 = a.p1;
  const Point a2 = a.p2;
  const Point b1 = b.p1;
  const Point b2 = b.p2;
  const float d = crossProduct(a2.x - a1.x, b2.y - b1.y, b2.x - b1.x, a2.y - a1.y);
  if (d == 0.0f) {
    return false;
  }
  const float ua = crossProduct(a1.y - b1.y, b2.x - b1.x, a1.x - b1.x, b2.y - b1.y) / d;
  const float ub = crossProduct(a1.y - b1.y, a2.x - a1.x, a1.x - b1.x, a2.y - a1.y) / d;
  return unitInterval(ua) && unitInterval(ub);
}

float distanceBetween(Point a, Point b) {
  const Wide dx = a.x - b.x;
  const Wide dy = a.y - b.y;
  return static_cast<float>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
}

// The nearest int: a place beyond an int's range stays beyond every object.
int saturated(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

Position sum(Position a, Position b) {
  return Position(saturated(std::int64_t{a.getX()} + b.getX()),
                  saturated(std::int64_t{a.getY()} + b.getY()));
}

Position difference(Position a, Position b) {
  return Position(saturated(std::int64_t{a.getX()} - b.getX()),
                  saturated(std::int64_t{a.getY()} - b.getY()));
}

} // namespace

bool valueInRange(int value, int min, int max) {
  return inSpan(value, min, max);
}

bool boxContainsPosition(Box box, Position where) {
  return boxContainsPoint(box, pointOf(where));
}

bool boxIntersectsBox(Box a, Box b) {
  const Point a_corner = nearCorner(a);
  const Point b_corner = nearCorner(b);
  const bool x_overlap = runReaches(b_corner.x, b.getHorizontal(), a_corner.x) ||
                         runReaches(a_corner.x, a.getHorizontal(), b_corner.x);
  const bool y_overlap = runReaches(b_corner.y, b.getVertical(), a_corner.y) ||
                         runReaches(a_corner.y, a.getVertical(), b_corner.y);
  return x_overlap && y_overlap;
}

bool circleIntersectsBox(Circle circle, Box box) {
  const Point near = nearCorner(box);
  const Point far = farCorner(box);
  const Point centre = pointOf(circle.getCenter());
  const Point corners[] = {near, Point{far.x, near.y}, Point{near.x, far.y}, far};
  for (const Point &corner : corners) {
    if (circle.getRadius() > distanceBetween(corner, centre)) {
      return true;
    }
  }
  return false;
}

bool lineIntersectsLine(Line a, Line b) {
  return segmentsCross(Segment{pointOf(a.getP1()), pointOf(a.getP2())},
                       Segment{pointOf(b.getP1()), pointOf(b.getP2())});
}

bool lineIntersectsBox(Line line, Box box) {
  const Segment segment{pointOf(line.getP1()), pointOf(line.getP2())};
  const Point top_left = nearCorner(box);
  const Point bottom_right = farCorner(box);
  const Point top_right{bottom_right.x, top_left.y};
  const Point bottom_left{top_left.x, bottom_right.y};
  const bool top_edge = segmentsCross(segment, Segment{top_left, top_right});
  const bool right_edge = segmentsCross(segment, Segment{top_right, bottom_right});
  const bool bottom_edge = segmentsCross(segment, Segment{bottom_left, bottom_right});
  const bool left_edge = segmentsCross(segment, Segment{top_left, bottom_left});
  const bool inside = boxContainsPoint(box, segment.p1) && boxContainsPoint(box, segment.p2);
  return top_edge || right_edge || bottom_edge || left_edge || inside;
}

float distance(Position a, Position b) {
  return distanceBetween(pointOf(a), pointOf(b));
}

Box getWorldBox(const Object *object) {
  return getWorldBox(object, object->getPosition());
}

Box getWorldBox(const Object *object, Position where) {
  Box box = object->getBox();
  box.setCorner(sum(box.getCorner(), where));
  return box;
}

Position viewToWorld(Position view_pos) {
  return sum(view_pos, WorldManager::getInstance().getView().getCorner());
}

Position worldToView(Position world_pos) {
  return difference(world_pos, WorldManager::getInstance().getView().getCorner());
}

} // namespace vn
