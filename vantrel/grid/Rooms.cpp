#include "vantrel/grid/Rooms.h"

#include <algorithm>

#include "vantrel/core/LogManager.h"
#include "vantrel/grid/MapCarving.h"

namespace vn {
namespace {

/// A part of the map: its cells from (x, y), `width` x `height`, walls of
/// its own included on its right and bottom sides.
struct Part {
  int x, y, width, height;
};

class RoomCarver {
public:
  RoomCarver(GridMap &map, Random &random, const RoomShape &shape)
      : map(map), random(random), shape(shape) {}

  /// Carves the part's rooms and corridors; returns one floor of them.
  GridPoint carve(const Part &part) {
    // A part holds a room and the rock beyond it on one side.
    const int smallest_part = shape.smallest + 1;
    const bool wide = part.width > shape.largest + 1 && part.width >= 2 * smallest_part;
    const bool tall = part.height > shape.largest + 1 && part.height >= 2 * smallest_part;
    if (!wide && !tall) {
      return carveRoom(part);
    }
    const bool across = wide && (!tall || part.width > part.height ||
                                 (part.width == part.height && random.below(2) == 0));
    Part first = part, second = part;
    if (across) {
      first.width = random.range(smallest_part, part.width - smallest_part);
      second.x += first.width;
      second.width -= first.width;
    } else {
      first.height = random.range(smallest_part, part.height - smallest_part);
      second.y += first.height;
      second.height -= first.height;
    }
    const GridPoint a = carve(first), b = carve(second);
    carveCorridor(a, b);
    return random.below(2) == 0 ? a : b;
  }

private:
  GridPoint carveRoom(const Part &part) {
    const int width = random.range(shape.smallest, std::min(shape.largest, part.width - 1));
    const int height = random.range(shape.smallest, std::min(shape.largest, part.height - 1));
    const int left = part.x + random.range(0, part.width - 1 - width);
    const int top = part.y + random.range(0, part.height - 1 - height);
    for (int y = top; y < top + height; ++y) {
      for (int x = left; x < left + width; ++x) {
        carveFloor(map, x, y);
      }
    }
    return {random.range(left, left + width - 1), random.range(top, top + height - 1)};
  }

  /// An L of floor from `a` to `b`, one leg or the other first.
  void carveCorridor(GridPoint a, GridPoint b) {
    const GridPoint bend = random.below(2) == 0 ? GridPoint{b.x, a.y} : GridPoint{a.x, b.y};
    carveStraight(a, bend);
    carveStraight(bend, b);
  }

  void carveStraight(GridPoint from, GridPoint to) {
    for (int x = std::min(from.x, to.x); x <= std::max(from.x, to.x); ++x) {
      for (int y = std::min(from.y, to.y); y <= std::max(from.y, to.y); ++y) {
        carveFloor(map, x, y);
      }
    }
  }

  GridMap &map;
  Random &random;
  const RoomShape &shape;
};

} // namespace

GridMap makeRooms(int width, int height, Random &random, const RoomShape &shape) {
  if (shape.smallest < 1 || shape.largest < shape.smallest) {
    LogManager::getInstance().writeLog(
        "makeRooms(): rooms from %d to %d cells a side refused, the smallest must be at least 1 "
        "and the largest at least the smallest",
        shape.smallest, shape.largest);
    return GridMap();
  }
  if (!acceptsGeneratedSize(width, height, shape.smallest + 2, "makeRooms()")) {
    return GridMap();
  }
  GridMap map(width, height);
  // The map's left column and top row are rock; each part brings its right
  // and bottom ones.
  RoomCarver(map, random, shape).carve({1, 1, width - 1, height - 1});
  return map;
}

} // namespace vn
