/*
 * Checks the span, then walks the cells from whichever end comes first in row order. When that is
 * the caller's `to`, the finished list is reversed, so both directions share the same tie breaks.
 */
#include "vantrel/grid/GridLine.h"

#include <algorithm>
#include <cstdlib>

#include "vantrel/core/LogManager.h"
#include "vantrel/grid/GridMap.h"

namespace vn {
namespace {

/// Bresenham's walk from `from`, which must come first of the two in row
/// order, so that ties break the same way whichever end the caller gave.
std::vector<GridPoint> walk(GridPoint from, GridPoint to) {
  const long long dx = std::llabs(static_cast<long long>(to.x) - from.x);
  const long long dy = std::llabs(static_cast<long long>(to.y) - from.y);
  const int step_x = to.x > from.x ? 1 : -1, step_y = to.y > from.y ? 1 : -1;
  std::vector<GridPoint> cells;
  cells.reserve(static_cast<std::size_t>(std::max(dx, dy)) + 1);
  GridPoint cell = from;
  // From (0, 0) to (3, 1) the error starts at 3 - 1 = 2 and the walk gives (0, 0), (1, 0), (2, 1),
  // (3, 1).
  long long error = dx - dy;
  for (;;) {
    cells.push_back(cell);
    if (cell == to) {
      return cells;
    }
    // Both tests read the value from before either step, so one pass can move on both axes, which
    // makes a diagonal step.
    const long long twice = 2 * error;
    if (twice > -dy) {
      error -= dy;
      cell.x += step_x;
    }
    if (twice < dx) {
      error += dx;
      cell.y += step_y;
    }
  }
}

bool comesFirst(GridPoint a, GridPoint b) {
  return a.y < b.y || (a.y == b.y && a.x <= b.x);
}

} // namespace

std::vector<GridPoint> gridLine(GridPoint from, GridPoint to) {
  const long long dx = std::llabs(static_cast<long long>(to.x) - from.x);
  const long long dy = std::llabs(static_cast<long long>(to.y) - from.y);
  // Refused before walk() reserves memory for the whole line.
  if (std::max(dx, dy) >= GridMap::MAX_CELLS) {
    LogManager::getInstance().writeLog(
        "gridLine(): the line from (%d, %d) to (%d, %d) is refused, it is longer than %d cells",
        from.x, from.y, to.x, to.y, GridMap::MAX_CELLS);
    return {};
  }
  if (comesFirst(from, to)) {
    return walk(from, to);
  }
  std::vector<GridPoint> cells = walk(to, from);
  std::reverse(cells.begin(), cells.end());
  return cells;
}

} // namespace vn
