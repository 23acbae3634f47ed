/*
 * Keeps one flag byte per cell and, once a cost is set, one float per cell, both indexed row by
 * row. Setters check the cell first and leave the map untouched when they refuse. The least cost
 * and the number of cells holding it are updated with each cost change, so a full read of the
 * costs is needed only when that number drops to 0.
 */
#include "vantrel/grid/GridMap.h"

#include <algorithm>
#include <cmath>

#include "vantrel/core/LogManager.h"

namespace vn {

GridMap::GridMap(int width, int height) {
  // Dividing keeps the cell count from overflowing an int: at height 1024 a width of 16384 just
  // fits, at 1025 the limit is 16368. The height test before it prevents a division by 0.
  if (width < 0 || height < 0 || width > MAX_SIDE || height > MAX_SIDE ||
      (height > 0 && width > MAX_CELLS / height)) {
    LogManager::getInstance().writeLog("GridMap::GridMap(): size %d x %d refused, the map is empty",
                                       width, height);
    return;
  }
  this->width = width;
  this->height = height;
  flags.assign(static_cast<std::size_t>(width) * height, 0);
  cells_at_least = flags.size();
}

bool GridMap::accepts(int x, int y, const char *operation) const {
  if (contains(x, y)) {
    return true;
  }
  LogManager::getInstance().writeLog("GridMap::%s(): cell (%d, %d) is outside the %d x %d map",
                                     operation, x, y, width, height);
  return false;
}

// Does no bounds check: callers must have passed accepts() first.
void GridMap::setFlag(int x, int y, std::uint8_t flag, bool on) {
  std::uint8_t &cell = flags[indexOf(x, y)];
  cell = on ? (cell | flag) : (cell & ~flag);
}

int GridMap::setCell(int x, int y, bool transparent, bool walkable) {
  if (!accepts(x, y, "setCell")) {
    return -1;
  }
  flags[indexOf(x, y)] = (transparent ? TRANSPARENT : 0) | (walkable ? WALKABLE : 0);
  return 0;
}

int GridMap::setTransparent(int x, int y, bool transparent) {
  if (!accepts(x, y, "setTransparent")) {
    return -1;
  }
  setFlag(x, y, TRANSPARENT, transparent);
  return 0;
}

int GridMap::setWalkable(int x, int y, bool walkable) {
  if (!accepts(x, y, "setWalkable")) {
    return -1;
  }
  setFlag(x, y, WALKABLE, walkable);
  return 0;
}

int GridMap::setCost(int x, int y, float cost) {
  if (!accepts(x, y, "setCost")) {
    return -1;
  }
  if (!std::isfinite(cost) || cost < 0) {
    LogManager::getInstance().writeLog(
        "GridMap::setCost(): cost %g of cell (%d, %d) refused, it must be finite and at least 0",
        cost, x, y);
    return -1;
  }
  // The first accepted cost fills the whole array, even if it equals DEFAULT_COST, and hasCosts()
  // is true from then on.
  if (costs.empty()) {
    costs.assign(flags.size(), DEFAULT_COST);
  }
  float &cell_cost = costs[indexOf(x, y)];
  const float old_cost = cell_cost;
  cell_cost = cost;
  // With two cells at 1, raising one to 3 lowers the count to 1; raising the other to 2 brings it
  // to 0, and the recount finds least cost 2 held by one cell.
  if (cost < least_cost) {
    least_cost = cost;
    cells_at_least = 1;
  } else if (cost == least_cost && old_cost != least_cost) {
    cells_at_least++;
  } else if (old_cost == least_cost && cost != least_cost && --cells_at_least == 0) {
    countLeastCost();
  }
  return 0;
}

// Needs a non-empty cost array, which setCost() has filled before it calls this.
void GridMap::countLeastCost() {
  least_cost = *std::min_element(costs.begin(), costs.end());
  cells_at_least = static_cast<std::size_t>(std::count(costs.begin(), costs.end(), least_cost));
}

float GridMap::getCost(int x, int y) const {
  if (!accepts(x, y, "getCost")) {
    return -1;
  }
  return costs.empty() ? DEFAULT_COST : costs[indexOf(x, y)];
}

void GridMap::clear(bool transparent, bool walkable) {
  std::fill(flags.begin(), flags.end(),
            (transparent ? TRANSPARENT : 0) | (walkable ? WALKABLE : 0));
  costs.clear();
  least_cost = DEFAULT_COST;
  cells_at_least = flags.size();
}

bool operator==(const GridMap &a, const GridMap &b) {
  if (a.width != b.width || a.height != b.height || a.flags != b.flags) {
    return false;
  }
  // Compared by value, since one map may hold an array full of DEFAULT_COST where the other holds
  // none.
  for (int i = 0; i < a.width * a.height; ++i) {
    const float cost_a = a.costs.empty() ? GridMap::DEFAULT_COST : a.costs[i];
    const float cost_b = b.costs.empty() ? GridMap::DEFAULT_COST : b.costs[i];
    if (cost_a != cost_b) {
      return false;
    }
  }
  return true;
}

} // namespace vn
