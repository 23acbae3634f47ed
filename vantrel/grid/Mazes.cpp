/*
 * Digs a maze depth-first, with a stack of cells in place of recursion; the floors already carved
 * in the map are the only record of visited cells.
 */
#include "vantrel/grid/Mazes.h"

#include <vector>

#include "vantrel/grid/MapCarving.h"

namespace vn {
namespace {

/// The neighbouring passage cells of `cell` not yet dug, two cells away.
std::vector<GridPoint> undugAround(const GridMap &map, GridPoint cell) {
  std::vector<GridPoint> found;
  const GridPoint around[4] = {
      {cell.x - 2, cell.y}, {cell.x + 2, cell.y}, {cell.x, cell.y - 2}, {cell.x, cell.y + 2}};
  for (GridPoint next : around) {
    // Keeps the border rock: at width 7, x can be 1, 3 or 5.
    if (next.x > 0 && next.y > 0 && next.x < map.getWidth() - 1 && next.y < map.getHeight() - 1 &&
        !isFloor(map, next.x, next.y)) {
      found.push_back(next);
    }
  }
  return found;
}

} // namespace

GridMap makeMaze(int width, int height, Random &random) {
  if (!acceptsGeneratedSize(width, height, 3, "makeMaze()")) {
    return GridMap();
  }
  GridMap map(width, height);
  const int columns = (width - 1) / 2, rows = (height - 1) / 2;
  // Both coordinates start odd, and steps of two keep them odd.
  const GridPoint first{1 + 2 * random.range(0, columns - 1), 1 + 2 * random.range(0, rows - 1)};
  carveFloor(map, first.x, first.y);
  std::vector<GridPoint> trail = {first};
  while (!trail.empty()) {
    const GridPoint cell = trail.back();
    const std::vector<GridPoint> next = undugAround(map, cell);
    if (next.empty()) {
      // Nothing left to dig from here, so back up one cell; popping the first ends the loop.
      trail.pop_back();
      continue;
    }
    const GridPoint chosen = next[random.below(static_cast<std::uint32_t>(next.size()))];
    // Opens the wall between: from x 3 to 5, cell 4.
    carveFloor(map, (cell.x + chosen.x) / 2, (cell.y + chosen.y) / 2);
    carveFloor(map, chosen.x, chosen.y);
    trail.push_back(chosen);
  }
  return map;
}

} // namespace vn
