/*
 * Helpers for carving floor into a map, where floor means a cell both transparent and walkable.
 * keepLargestRegion() scans the cells in index order, flood fills each floor not yet labelled, and
 * then turns the floors of all but the largest region into wall.
 */
#include "vantrel/grid/MapCarving.h"

#include <vector>

#include "vantrel/core/LogManager.h"

namespace vn {
namespace {

/// Labels every floor joined side by side to `first` with `label`; returns
/// how many there are.
int fillRegion(const GridMap &map, int first, int label, std::vector<int> &labels) {
  const int width = map.getWidth();
  const int height = map.getHeight();
  std::vector<int> pending = {first};
  // Labelled when pushed, not when popped, so no cell enters the list twice and the pops counted
  // in `size` equal the region's cells.
  labels[first] = label;
  int size = 0;
  while (!pending.empty()) {
    const int index = pending.back();
    pending.pop_back();
    size++;
    // Neighbours are checked as columns and rows, because index - 1 from column 0 would land on
    // the end of the row above.
    const int x = index % width, y = index / width;
    const int neighbours[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
    for (const auto &cell : neighbours) {
      if (cell[0] < 0 || cell[0] >= width || cell[1] < 0 || cell[1] >= height) {
        continue;
      }
      const int next = map.indexOf(cell[0], cell[1]);
      if (labels[next] == 0 && isFloor(map, cell[0], cell[1])) {
        labels[next] = label;
        pending.push_back(next);
      }
    }
  }
  return size;
}

} // namespace

bool acceptsGeneratedSize(int width, int height, int smallest, const char *operation) {
  // `smallest` must be at least 1, since the last test divides by `height`.
  if (width >= smallest && height >= smallest && width <= GridMap::MAX_SIDE &&
      height <= GridMap::MAX_SIDE && width <= GridMap::MAX_CELLS / height) {
    return true;
  }
  LogManager::getInstance().writeLog("%s: size %d x %d refused, each side must be at least %d "
                                     "and at most %d, and the map at most %d cells",
                                     operation, width, height, smallest, GridMap::MAX_SIDE,
                                     GridMap::MAX_CELLS);
  return false;
}

void carveFloor(GridMap &map, int x, int y) {
  map.setCell(x, y, true, true);
}

bool isFloor(const GridMap &map, int x, int y) {
  return map.isTransparent(x, y) && map.isWalkable(x, y);
}

int keepLargestRegion(GridMap &map) {
  const int width = map.getWidth();
  // Label 0 marks a cell that is no floor or not reached yet; regions count from 1.
  std::vector<int> labels(static_cast<std::size_t>(width) * map.getHeight(), 0);
  int largest_label = 0, largest_size = 0, label = 0;
  for (int index = 0; index < static_cast<int>(labels.size()); ++index) {
    if (labels[index] == 0 && isFloor(map, index % width, index / width)) {
      const int size = fillRegion(map, index, ++label, labels);
      // On a tie the region found first stays: sizes 4, 7, 7 keep label 2.
      if (size > largest_size) {
        largest_size = size;
        largest_label = label;
      }
    }
  }
  for (int index = 0; index < static_cast<int>(labels.size()); ++index) {
    // Cells with label 0 are skipped, so one that is only transparent or only walkable keeps its
    // flags.
    if (labels[index] != 0 && labels[index] != largest_label) {
      map.setCell(index % width, index / width, false, false);
    }
  }
  return largest_size;
}

} // namespace vn
