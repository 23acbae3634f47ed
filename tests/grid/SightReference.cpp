#include "SightReference.h"

#include <cstdlib>

namespace vn::test {
namespace {

int floorDiv(int num, int den) {
  return num >= 0 ? num / den : -((-num + den - 1) / den);
}

/// The cells of a frame: row k out from the viewer, column c across.
class Frame {
public:
  Frame(const GridMap &map, GridPoint from, bool steep, int depth_sign)
      : map(map), from(from), steep(steep), depth_sign(depth_sign) {}

  bool isWall(int row, int column) const {
    if (row == 0 && column == 0) {
      return false;
    }
    return steep ? !map.isTransparent(from.x + column, from.y + row * depth_sign)
                 : !map.isTransparent(from.x + row * depth_sign, from.y + column);
  }

private:
  const GridMap &map;
  GridPoint from;
  bool steep;
  int depth_sign;
};

/// Whether the line to (depth, column) crosses row k in a floor, or exactly
/// between two cells of which one is a floor: then the wall it touches must
/// lie on the same side of the line as every wall touched before, kept in
/// `touched_side` (-1 the lower columns, 1 the higher, 0 none yet). Twice the
/// crossing is 2 * column * k / depth.
bool crossesRowFreely(const Frame &frame, int depth, int column, int k, int &touched_side) {
  const int twice = 2 * column * k;
  if (twice % depth != 0 || (twice / depth) % 2 == 0) {
    return !frame.isWall(k, floorDiv(twice + depth, 2 * depth));
  }
  const int left = floorDiv(twice / depth, 2);
  const bool lower_wall = frame.isWall(k, left), higher_wall = frame.isWall(k, left + 1);
  if (lower_wall == higher_wall) {
    return !lower_wall;
  }
  const int side = lower_wall ? -1 : 1;
  if (touched_side == -side) {
    return false;
  }
  touched_side = side;
  return true;
}

/// Whether the line crosses or touches, between rows k and k + 1, the edge at
/// a half column that joins two walls touching at their corners.
bool crossesAJoinedCorner(const Frame &frame, int depth, int column, int k) {
  // The half columns h, doubled: odd numbers from one crossing to the other.
  const int twice_near = 2 * column * k, twice_far = 2 * column * (k + 1);
  const int low = std::min(twice_near, twice_far), high = std::max(twice_near, twice_far);
  for (int h2 = floorDiv(low, depth) - 1; h2 <= floorDiv(high, depth) + 1; ++h2) {
    if (h2 % 2 == 0 || h2 * depth < low || h2 * depth > high) {
      continue;
    }
    const int left = floorDiv(h2, 2), right = left + 1;
    if ((frame.isWall(k, left) && frame.isWall(k + 1, right)) ||
        (frame.isWall(k, right) && frame.isWall(k + 1, left))) {
      return true;
    }
  }
  return false;
}

bool seesInFrame(const Frame &frame, int depth, int column, DiagonalWalls rule) {
  int touched_side = 0;
  for (int k = 1; k < depth; ++k) {
    if (!crossesRowFreely(frame, depth, column, k, touched_side)) {
      return false;
    }
  }
  if (rule == DiagonalWalls::BLOCK_SIGHT) {
    for (int k = 0; k < depth; ++k) {
      if (crossesAJoinedCorner(frame, depth, column, k)) {
        return false;
      }
    }
  }
  return true;
}

} // namespace

bool seesAlongTheLine(const GridMap &map, GridPoint from, GridPoint to, DiagonalWalls rule) {
  const int dx = to.x - from.x, dy = to.y - from.y;
  if (dx == 0 && dy == 0) {
    return true;
  }
  bool seen = false;
  if (std::abs(dy) >= std::abs(dx)) {
    seen = seesInFrame(Frame(map, from, true, dy > 0 ? 1 : -1), std::abs(dy), dx, rule);
  }
  if (!seen && std::abs(dx) >= std::abs(dy)) {
    seen = seesInFrame(Frame(map, from, false, dx > 0 ? 1 : -1), std::abs(dx), dy, rule);
  }
  return seen;
}

} // namespace vn::test
