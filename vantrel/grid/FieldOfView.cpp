#include "vantrel/grid/FieldOfView.h"

#include <algorithm>
#include <cmath>

#include "vantrel/core/LogManager.h"

namespace vn {
namespace {

/// floor(num / den) for den > 0.
int floorDiv(int num, int den) {
  return num >= 0 ? num / den : -((-num + den - 1) / den);
}

/// The first column of a part on its row is depth * start rounded to the
/// nearest, halves up; the last is depth * end, halves down. Both are
/// floor((2 * depth * num + bias) / (2 * den)), with these biases.
int firstBias(int den) {
  return den;
}
int lastBias(int den) {
  return den - 1;
}

bool lessThan(int a_num, int a_den, int b_num, int b_den) {
  return a_num * b_den < b_num * a_den;
}

/// 1 when the cell at `index` is a wall and one of the four cells beside it,
/// given by their indices, a seen floor: (seen & flags) holds bit 1 on a seen
/// floor alone.
std::uint8_t wallBesideSeenFloor(const std::uint8_t *seen, const std::uint8_t *flags, int index,
                                 int left, int right, int above, int below) {
  auto seenFloor = [&](int at) { return seen[at] & flags[at]; };
  return (~flags[index] &
          (seenFloor(left) | seenFloor(right) | seenFloor(above) | seenFloor(below))) &
         1;
}

/// What the last tile scanned on a row was.
enum class Tile : std::uint8_t { NONE, WALL, FLOOR };

} // namespace

FieldOfView::Bound FieldOfView::boundAt(int depth, Slope slope, int bias) {
  const int twice_den = 2 * slope.den;
  const int value = 2 * depth * slope.num + bias;
  const int column = floorDiv(value, twice_den);
  return {column, value - column * twice_den};
}

FieldOfView::Bound FieldOfView::nextBound(Bound bound, Slope slope) {
  // Slopes lie within -1 and 1, so a row moves a bound one column at most.
  // Whether it moves is found without a branch: most slopes move their
  // bound on some rows only, a guess processors often miss.
  const int twice_den = 2 * slope.den;
  const int rest = bound.rest + 2 * slope.num;
  const int step = (rest >= twice_den ? 1 : 0) - (rest < 0 ? 1 : 0);
  return Bound{bound.column + step, rest - step * twice_den};
}

FieldOfView::Bound FieldOfView::edgeBound(int column, int depth, int bias) {
  // 2 * depth * (2 * column - 1) + bias over 4 * depth, bias from 0 to 2 * depth.
  return bias == 2 * depth ? Bound{column, 0} : Bound{column - 1, 2 * depth + bias};
}

FieldOfView::Row FieldOfView::rowAt(int depth, Slope start, Slope end) {
  return {depth, start, end, boundAt(depth, start, firstBias(start.den)),
          boundAt(depth, end, lastBias(end.den))};
}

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
  // No row of the view lies further out than the map's longer side.
  const int reach = std::min(radius, std::max(width, height));
  lit_limit = radius == NO_RADIUS ? -1 : static_cast<long long>(radius) * radius + radius;
  flags = map.getFlags();
  viewer_index = map.indexOf(viewer.x, viewer.y);
  cells[viewer_index] = VISIBLE | REMEMBERED;
  const int west = viewer.x, east = width - 1 - viewer.x;
  const int north = viewer.y, south = height - 1 - viewer.y;
  const int up = castQuadrant({-width, 1, std::min(reach, north), -west, east});
  const int down = castQuadrant({width, 1, std::min(reach, south), -west, east});
  const int right = castQuadrant({1, width, std::min(reach, east), -north, south});
  const int left = castQuadrant({-1, width, std::min(reach, west), -north, south});
  // The box of the rows each quarter reached, a cell wider for the walls
  // beside them: the next view clears no more, and the walls are looked for
  // in its rows only.
  auto extent = [reach](int a, int b, int c) {
    return std::min(reach, 1 + std::max(a, std::max(b, c)));
  };
  lit_left = std::max(0, viewer.x - extent(left, up, down));
  lit_right = std::min(width - 1, viewer.x + extent(right, up, down));
  lit_top = std::max(0, viewer.y - extent(up, left, right));
  lit_bottom = std::min(height - 1, viewer.y + extent(down, left, right));
  showWallsBesideSeenFloors(viewer);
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
  wall_marks.assign(static_cast<std::size_t>(width) * height, 0);
  lit_right = lit_bottom = -1;
}

void FieldOfView::clearLastView() {
  // Locals, so that the byte stores cannot alias the bounds.
  std::uint8_t *const seen = cells.data();
  const int left = lit_left, right = lit_right, bottom = lit_bottom, stride = width;
  for (int y = lit_top; y <= bottom; ++y) {
    std::uint8_t *const row = seen + y * stride;
    for (int x = left; x <= right; ++x) {
      row[x] &= REMEMBERED;
    }
  }
}

int FieldOfView::reachOnRow(int dy) const {
  const long long left = lit_limit - static_cast<long long>(dy) * dy;
  int reach = static_cast<int>(std::sqrt(static_cast<double>(left)));
  // Mend the rounding of the square root, either way.
  while (static_cast<long long>(reach) * reach > left) {
    reach--;
  }
  while (static_cast<long long>(reach + 1) * (reach + 1) <= left) {
    reach++;
  }
  return reach;
}

void FieldOfView::markWallsOnRow(int y, int left, int right) {
  // Off the map's edge the cell itself stands in for its missing neighbour:
  // being a wall, it is no seen floor.
  const std::uint8_t *const seen = cells.data();
  const std::uint8_t *const map_flags = flags;
  std::uint8_t *const marks = wall_marks.data();
  const int row = y * width, last = width - 1;
  const int above = y > 0 ? -width : 0, below = y < height - 1 ? width : 0;
  const auto mark = [&](int x) {
    const int index = row + x;
    marks[index] = wallBesideSeenFloor(seen, map_flags, index, x > 0 ? index - 1 : index,
                                       x < last ? index + 1 : index, index + above, index + below);
  };
  // The cells between the map's sides in a loop without branches, for the
  // compiler to make vector instructions of; the sides' cells apart.
  const int inner_left = std::max(left, 1), inner_right = std::min(right, last - 1);
  for (int index = row + inner_left; index <= row + inner_right; ++index) {
    marks[index] = wallBesideSeenFloor(seen, map_flags, index, index - 1, index + 1, index + above,
                                       index + below);
  }
  if (left == 0 && right >= 0) {
    mark(0);
  }
  if (right == last && left <= last && last > 0) {
    mark(last);
  }
}

void FieldOfView::markWallsOnRows(int top, int bottom) {
  // One loop without branches over the rows between the first and the last,
  // for the compiler to make vector instructions of; it takes the last cell
  // of a row for the first cell's left neighbour, so the ends of the rows are
  // marked again one by one.
  const std::uint8_t *const seen = cells.data();
  const std::uint8_t *const map_flags = flags;
  std::uint8_t *const marks = wall_marks.data();
  const int inner_top = std::max(top, 1), inner_bottom = std::min(bottom, height - 2);
  const int stride = width, inner_end = width * (inner_bottom + 1);
  for (int index = stride * inner_top; index < inner_end; ++index) {
    marks[index] = wallBesideSeenFloor(seen, map_flags, index, index - 1, index + 1, index - stride,
                                       index + stride);
  }
  // A row's first cell is its own left neighbour, its last its own right.
  const int inward = width > 1 ? 1 : 0;
  for (int first = stride * inner_top; first < inner_end; first += stride) {
    const int last = first + width - 1;
    marks[first] = wallBesideSeenFloor(seen, map_flags, first, first, first + inward,
                                       first - stride, first + stride);
    marks[last] = wallBesideSeenFloor(seen, map_flags, last, last - inward, last, last - stride,
                                      last + stride);
  }
  if (top == 0) {
    markWallsOnRow(0, 0, width - 1);
  }
  if (bottom == height - 1) {
    markWallsOnRow(height - 1, 0, width - 1);
  }
}

void FieldOfView::showMarkedWalls(int first, int last) {
  std::uint8_t *const seen = cells.data();
  const std::uint8_t *const marks = wall_marks.data();
  for (int index = first; index <= last; ++index) {
    seen[index] |= marks[index] * (VISIBLE | REMEMBERED);
  }
}

void FieldOfView::showWallsBesideSeenFloors(GridPoint viewer) {
  // The marks are all made before any is shown, so that no wall shown here
  // counts as a seen floor beside another.
  static_assert(VISIBLE == GridMap::TRANSPARENT && VISIBLE == 1, "bit 1 tells a seen floor");
  if (lit_limit < 0) {
    markWallsOnRows(lit_top, lit_bottom);
    showMarkedWalls(lit_top * width, (lit_bottom + 1) * width - 1);
    return;
  }
  for (int y = lit_top; y <= lit_bottom; ++y) {
    const int reach = reachOnRow(y - viewer.y);
    const int left = std::max(lit_left, viewer.x - reach);
    const int right = std::min(lit_right, viewer.x + reach);
    markWallsOnRow(y, left, right);
    showMarkedWalls(y * width + left, y * width + right);
  }
}

int FieldOfView::remember(const GridMap &map, GridPoint cell) {
  if (!map.contains(cell)) {
    LogManager::getInstance().writeLog(
        "FieldOfView::remember(): cell (%d, %d) is outside the %d x %d map", cell.x, cell.y,
        map.getWidth(), map.getHeight());
    return -1;
  }
  resizeFor(map);
  cells[map.indexOf(cell.x, cell.y)] |= REMEMBERED;
  return 0;
}

void FieldOfView::forget() {
  for (std::uint8_t &cell : cells) {
    cell &= VISIBLE;
  }
}

int FieldOfView::castQuadrant(const Quadrant &quadrant) {
  if (quadrant.max_depth < 1) {
    return 0;
  }
  pending.clear();
  pending.push_back(rowAt(1, {-1, 1}, {1, 1}));
  int reached = 0;
  while (!pending.empty()) {
    const Row row = pending.back();
    pending.pop_back();
    reached = std::max(reached, scan(quadrant, row));
  }
  return reached;
}

int FieldOfView::scan(const Quadrant &quadrant, const Row &row) {
  // One loop for each rule and for sight with or without a radius, so that
  // the inner loop holds no test it does not need.
  const bool radius = lit_limit >= 0;
  if (diagonal_walls == DiagonalWalls::BLOCK_SIGHT) {
    return radius ? scanPart<DiagonalWalls::BLOCK_SIGHT, true>(quadrant, row)
                  : scanPart<DiagonalWalls::BLOCK_SIGHT, false>(quadrant, row);
  }
  return radius ? scanPart<DiagonalWalls::LET_SIGHT_THROUGH, true>(quadrant, row)
                : scanPart<DiagonalWalls::LET_SIGHT_THROUGH, false>(quadrant, row);
}

inline void FieldOfView::pushRowBefore(const Quadrant &quadrant, const Row &row, Slope start,
                                       Bound start_bound, int wall_column) {
  if (row.depth >= quadrant.max_depth) {
    return;
  }
  const Slope end{2 * wall_column - 1, 2 * row.depth};
  if (lessThan(end.num, end.den, start.num, start.den)) {
    return;
  }
  pending.push_back({row.depth + 1, start, end, nextBound(start_bound, start),
                     nextBound(edgeBound(wall_column, row.depth, lastBias(end.den)), end)});
}

template <DiagonalWalls RULE, bool RADIUS>
int FieldOfView::scanPart(const Quadrant &quadrant, Row row) {
  // Locals, not members: the stores to the byte grid could alias members.
  const std::uint8_t *const map_flags = flags;
  std::uint8_t *const seen = cells.data();
  const int column_step = quadrant.column_step, depth_step = quadrant.depth_step;
  const int first_column = quadrant.first_column, last_column = quadrant.last_column;
  const int viewer = viewer_index;
  const long long limit = lit_limit;
  // The part that goes on past a row's last floor is scanned here, row after
  // row; the parts that walls split off wait in `pending`.
  for (;;) {
    const int depth = row.depth;
    const int first = row.first.column;
    const int last = row.last.column;
    const int from = std::max(first, first_column);
    const int to = std::min(last, last_column);
    Slope start = row.start;
    const Slope end = row.end;
    // Where the start meets this row.
    Bound start_bound = row.first;
    // Outside the map counts as wall.
    Tile previous = first < from ? Tile::WALL : Tile::NONE;
    const int row_index = viewer + depth * depth_step;
    const long long depth_squared = static_cast<long long>(depth) * depth;
    // Whether the floor at `index` lies between two walls touching at their
    // corners: one on the row before, one beside it on this row nearer the
    // middle of the quadrant (from the middle, the other pair's walls
    // overlap). Right of the middle, that is the tile before the floor, so
    // only a run's first floor is tried; left of it, the tile after, so only
    // a run's last.
    auto pinched = [&](int index, int column) {
      if (column == 0 || (map_flags[index - depth_step] & GridMap::TRANSPARENT) != 0) {
        return false;
      }
      const int beside = column > 0 ? column - 1 : column + 1;
      return beside < first_column || beside > last_column ||
             (map_flags[index + (beside - column) * column_step] & GridMap::TRANSPARENT) == 0;
    };
    // The floors between the slopes, from depth * start rounded up (none once
    // the start closes the row) to depth * end rounded down: found from what
    // the bounds' roundings to the nearest left, without dividing or
    // multiplying for each tile.
    int first_shown = first + (row.first.rest > start.den ? 1 : 0);
    const int last_shown = last - (row.last.rest < end.den - 1 ? 1 : 0);
    // The last floor scanned and its byte before this scan, to take back a
    // floor that turns out pinched once the tile after it is known.
    int last_floor = 0;
    std::uint8_t last_floor_was = 0;
    for (int column = from; column <= to; ++column) {
      const int index = row_index + column * column_step;
      const bool wall = (map_flags[index] & GridMap::TRANSPARENT) == 0;
      if (!wall && previous != Tile::FLOOR) {
        // A run of floors begins.
        if (previous == Tile::WALL) {
          start = {2 * column - 1, 2 * depth};
          start_bound = edgeBound(column, depth, firstBias(start.den));
          first_shown = column;
        }
        // Right of the middle, the edge joining the walls hides this floor
        // and the rest of its part of the row (the part lies wholly behind it).
        if (RULE == DiagonalWalls::BLOCK_SIGHT && column > 0 && pinched(index, column)) {
          start = CLOSED;
          first_shown = std::numeric_limits<int>::max();
        }
      } else if (previous == Tile::FLOOR && wall) {
        if (RULE == DiagonalWalls::BLOCK_SIGHT && column - 1 < 0 &&
            pinched(last_floor, column - 1)) {
          // The edge joining the walls hides the floor and ends its part here.
          seen[last_floor] = last_floor_was;
        } else {
          pushRowBefore(quadrant, row, start, start_bound, column);
        }
      }
      if (RULE == DiagonalWalls::BLOCK_SIGHT && !wall) {
        last_floor = index;
        last_floor_was = seen[index];
      }
      const bool shown = wall || (column >= first_shown && column <= last_shown);
      if (shown && (!RADIUS || depth_squared + static_cast<long long>(column) * column <= limit)) {
        seen[index] = VISIBLE | REMEMBERED;
      }
      previous = wall ? Tile::WALL : Tile::FLOOR;
    }
    if (previous != Tile::FLOOR) {
      return depth;
    }
    if (RULE == DiagonalWalls::BLOCK_SIGHT && to < 0 && pinched(last_floor, to)) {
      seen[last_floor] = last_floor_was;
      return depth;
    }
    if (to < last) {
      pushRowBefore(quadrant, row, start, start_bound, to + 1);
      return depth;
    }
    if (depth >= quadrant.max_depth || lessThan(end.num, end.den, start.num, start.den)) {
      return depth;
    }
    row.first = nextBound(start_bound, start);
    row.last = nextBound(row.last, end);
    row.depth = depth + 1;
    row.start = start;
  }
}

} // namespace vn
