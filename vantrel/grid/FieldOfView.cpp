#include "vantrel/grid/FieldOfView.h"

#include <algorithm>
#include <cstring>

#include "vantrel/core/LogManager.h"

namespace vn {
namespace {

/// floor(num / den) for den > 0.
int floorDiv(int num, int den) {
  return num >= 0 ? num / den : -((-num + den - 1) / den);
}

/// The nearest whole column to depth * slope, halves rounded up.
int roundTiesUp(int depth, int num, int den) {
  return floorDiv(2 * depth * num + den, 2 * den);
}

/// The nearest whole column to depth * slope, halves rounded down.
int roundTiesDown(int depth, int num, int den) {
  return -floorDiv(den - 2 * depth * num, 2 * den);
}

bool lessThan(int a_num, int a_den, int b_num, int b_den) {
  return a_num * b_den < b_num * a_den;
}

} // namespace

int FieldOfView::refusal(const GridMap &map, GridPoint viewer, int radius) const {
  if (!map.contains(viewer)) {
    LogManager::getInstance().writeLog(
        "FieldOfView::compute(): viewer (%d, %d) is outside the %d x %d map", viewer.x, viewer.y,
        map.getWidth(), map.getHeight());
    return -1;
  }
  if (radius < 0) {
    LogManager::getInstance().writeLog("FieldOfView::compute(): radius %d refused, it is below 0",
                                       radius);
    return -1;
  }
  return 0;
}

int FieldOfView::compute(const GridMap &map, GridPoint viewer, int radius) {
  if (refusal(map, viewer, radius) != 0) {
    return -1;
  }
  resizeFor(map);
  clearLastView();
  // Beyond the map's larger side every cell is lit anyway.
  const int reach = std::min(radius, std::max(width, height));
  lit_limit = radius == NO_RADIUS ? -1 : static_cast<long long>(reach) * reach + reach;
  lit_left = std::max(0, viewer.x - reach);
  lit_right = std::min(width - 1, viewer.x + reach);
  lit_top = std::max(0, viewer.y - reach);
  lit_bottom = std::min(height - 1, viewer.y + reach);

  flags = map.getFlags();
  viewer_index = map.indexOf(viewer.x, viewer.y);
  cells[viewer_index] = VISIBLE | REMEMBERED;
  const int west = viewer.x, east = width - 1 - viewer.x;
  const int north = viewer.y, south = height - 1 - viewer.y;
  castQuadrant({-width, 1, std::min(reach, north), -west, east});
  castQuadrant({width, 1, std::min(reach, south), -west, east});
  castQuadrant({1, width, std::min(reach, east), -north, south});
  castQuadrant({-1, width, std::min(reach, west), -north, south});
  flags = nullptr;
  return 0;
}

void FieldOfView::resizeFor(const GridMap &map) {
  if (map.getWidth() == width && map.getHeight() == height) {
    return;
  }
  width = map.getWidth();
  height = map.getHeight();
  cells.assign(static_cast<std::size_t>(width) * height, 0);
  lit_right = lit_bottom = -1;
}

void FieldOfView::clearLastView() {
  for (int y = lit_top; y <= lit_bottom; ++y) {
    std::uint8_t *cell = &cells[y * width + lit_left];
    for (int x = lit_left; x <= lit_right; ++x, ++cell) {
      *cell &= REMEMBERED;
    }
  }
}

void FieldOfView::forget() {
  for (std::uint8_t &cell : cells) {
    cell &= VISIBLE;
  }
}

void FieldOfView::castQuadrant(const Quadrant &quadrant) {
  if (quadrant.max_depth < 1) {
    return;
  }
  pending.clear();
  pending.push_back({1, {-1, 1}, {1, 1}});
  while (!pending.empty()) {
    const Row row = pending.back();
    pending.pop_back();
    scanRow(quadrant, row);
  }
}

bool FieldOfView::isLit(int depth, int column) const {
  return lit_limit < 0 ||
         static_cast<long long>(depth) * depth + static_cast<long long>(column) * column <=
             lit_limit;
}

bool FieldOfView::isWall(const Quadrant &quadrant, int depth, int column) const {
  const int index = viewer_index + depth * quadrant.depth_step + column * quadrant.column_step;
  return (flags[index] & GridMap::TRANSPARENT) == 0;
}

bool FieldOfView::isPinched(const Quadrant &quadrant, int depth, int column) const {
  // Only a pair on the far side of the cell from the middle of the quadrant
  // leaves a gap to close: from the middle, the other pair's walls overlap.
  if (column == 0 || !isWall(quadrant, depth - 1, column)) {
    return false;
  }
  const int beside = column > 0 ? column - 1 : column + 1;
  return beside < quadrant.first_column || beside > quadrant.last_column ||
         isWall(quadrant, depth, beside);
}

void FieldOfView::pushRowBefore(const Quadrant &quadrant, const Row &row, Slope start,
                                int wall_column) {
  if (row.depth >= quadrant.max_depth) {
    return;
  }
  const Slope end{2 * wall_column - 1, 2 * row.depth};
  if (!lessThan(end.num, end.den, start.num, start.den)) {
    pending.push_back({row.depth + 1, start, end});
  }
}

void FieldOfView::scanRow(const Quadrant &quadrant, const Row &row) {
  const int depth = row.depth;
  const int first = roundTiesUp(depth, row.start.num, row.start.den);
  const int last = roundTiesDown(depth, row.end.num, row.end.den);
  const int from = std::max(first, quadrant.first_column);
  const int to = std::min(last, quadrant.last_column);
  Slope start = row.start;
  // Outside the map counts as wall.
  bool previous_is_wall = first < from;
  bool has_previous = previous_is_wall;
  const int row_index = viewer_index + depth * quadrant.depth_step;
  for (int column = from; column <= to; ++column) {
    const int index = row_index + column * quadrant.column_step;
    const bool wall = (flags[index] & GridMap::TRANSPARENT) == 0;
    if (has_previous && previous_is_wall && !wall) {
      start = {2 * column - 1, 2 * depth};
    } else if (has_previous && !previous_is_wall && wall) {
      pushRowBefore(quadrant, row, start, column);
    }
    // Two walls touching at a corner, one beside this floor and one before
    // it, are joined by the edge between them: the edge hides this floor and
    // the rest of its part of the row (the part lies wholly behind the edge).
    if (!wall && diagonal_walls == DiagonalWalls::BLOCK_SIGHT &&
        isPinched(quadrant, depth, column)) {
      start = CLOSED;
    }
    const bool centre_in_view =
        column * start.den >= depth * start.num && column * row.end.den <= depth * row.end.num;
    if ((wall || centre_in_view) && isLit(depth, column)) {
      cells[index] = VISIBLE | REMEMBERED;
    }
    previous_is_wall = wall;
    has_previous = true;
  }
  if (has_previous && !previous_is_wall) {
    if (to < last) {
      pushRowBefore(quadrant, row, start, to + 1);
    } else if (depth < quadrant.max_depth &&
               !lessThan(row.end.num, row.end.den, start.num, start.den)) {
      pending.push_back({depth + 1, start, row.end});
    }
  }
}

} // namespace vn
