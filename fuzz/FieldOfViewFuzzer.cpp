// The field of view on maps the input draws, from a viewer and a radius it
// picks, under both rules for diagonal walls. Oracles: each floor within the
// radius is seen exactly when the line rule of tests/grid/SightReference
// says so, some of them see the viewer back, nothing beyond the radius is
// seen, every wall within it that shares a side with a seen floor is seen,
// and a viewer outside the map or a radius below 0 is refused.
//
// An input: width and height (1 to 24), the viewer's column and row (one
// past the map's side stands outside), the radius (0 to 29; 30 none, 31
// below 0), the rule, then the cells row by row, one bit each, 1 a wall.

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

#include "FuzzEngine.h"
#include "grid/SightReference.h"
#include "vantrel/grid/FieldOfView.h"

namespace {

using namespace vn;

const int LARGEST_SIDE = 24;
const int SYMMETRY_CHECKS = 8;

/// The map the input's bits draw; bits beyond the input are floors.
GridMap drawnMap(int width, int height, const uint8_t *bits, size_t bit_bytes) {
  GridMap map(width, height);
  for (int index = 0; index < width * height; ++index) {
    const size_t byte = static_cast<size_t>(index) / 8;
    const bool wall = byte < bit_bytes && ((bits[byte] >> (index % 8)) & 1) != 0;
    map.setCell(index % width, index / width, !wall, !wall);
  }
  return map;
}

bool withinRadius(GridPoint a, GridPoint b, int radius) {
  const long long dx = b.x - a.x, dy = b.y - a.y;
  return radius == FieldOfView::NO_RADIUS ||
         dx * dx + dy * dy <= static_cast<long long>(radius) * radius + radius;
}

bool besideSeenFloor(const GridMap &map, const FieldOfView &view, GridPoint cell) {
  const GridPoint sides[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  return std::any_of(std::begin(sides), std::end(sides), [&](GridPoint side) {
    const GridPoint next{cell.x + side.x, cell.y + side.y};
    return map.isTransparent(next.x, next.y) && view.isVisible(next.x, next.y);
  });
}

void checkView(const GridMap &map, GridPoint viewer, int radius, DiagonalWalls rule) {
  FieldOfView view;
  view.setDiagonalWalls(rule);
  fuzz::check(view.compute(map, viewer, radius) == 0, "a viewer on the map is accepted");
  fuzz::check(view.isVisible(viewer.x, viewer.y), "the viewer sees its own cell");
  FieldOfView back;
  back.setDiagonalWalls(rule);
  int symmetry_checks = 0;
  for (int y = 0; y < map.getHeight(); ++y) {
    for (int x = 0; x < map.getWidth(); ++x) {
      const GridPoint cell{x, y};
      const bool seen = view.isVisible(x, y);
      if (!withinRadius(viewer, cell, radius)) {
        fuzz::check(!seen, "nothing beyond the radius is seen");
        continue;
      }
      if (!map.isTransparent(x, y)) {
        fuzz::check(seen || !besideSeenFloor(map, view, cell),
                    "a wall beside a seen floor is seen");
        continue;
      }
      if (!map.isTransparent(viewer.x, viewer.y)) {
        continue;
      }
      fuzz::check(seen == test::seesAlongTheLine(map, viewer, cell, rule),
                  "a floor is seen exactly when the line rule says so");
      if (symmetry_checks < SYMMETRY_CHECKS && !(cell == viewer)) {
        symmetry_checks++;
        back.compute(map, cell, radius);
        fuzz::check(back.isVisible(viewer.x, viewer.y) == seen, "floors see each other back");
      }
    }
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  fuzz::startEngine();
  if (size < 6) {
    return 0;
  }
  const int width = 1 + data[0] % LARGEST_SIDE, height = 1 + data[1] % LARGEST_SIDE;
  const GridPoint viewer{data[2] % (width + 1), data[3] % (height + 1)};
  const int radius_byte = data[4] % 32;
  const int radius = radius_byte == 30   ? FieldOfView::NO_RADIUS
                     : radius_byte == 31 ? -1
                                         : radius_byte;
  const DiagonalWalls rule =
      data[5] % 2 == 0 ? DiagonalWalls::LET_SIGHT_THROUGH : DiagonalWalls::BLOCK_SIGHT;
  const GridMap map = drawnMap(width, height, data + 6, size - 6);
  if (!map.contains(viewer) || radius < 0) {
    FieldOfView view;
    fuzz::check(view.compute(map, viewer, radius) == -1, "a bad viewer or radius is refused");
    return 0;
  }
  checkView(map, viewer, radius, rule);
  return 0;
}
