#include "vantrel/grid/PathFinder.h"

#include <algorithm>

#include "vantrel/core/LogManager.h"
#include "vantrel/grid/GridSteps.h"

namespace vn {

namespace {

const char *const OPERATION = "PathFinder::find()";

} // namespace

PathFinder::PathFinder(PathSettings settings) : settings(settings) {}

bool PathFinder::comesLater(const Entry &a, const Entry &b) {
  return a.estimate > b.estimate || (a.estimate == b.estimate && a.cost < b.cost);
}

Path PathFinder::find(const GridMap &map, GridPoint from, GridPoint to) {
  Path path;
  if (!settings.accepted(OPERATION) || !accepts(map, from) || !accepts(map, to)) {
    path.status = PathStatus::REFUSED;
    return path;
  }
  if (from == to) {
    path.status = PathStatus::FOUND;
    return path;
  }
  if (!map.isWalkable(to.x, to.y)) {
    return path;
  }
  const GridSteps steps(map, settings);
  const float scale = steps.leastCellCost();
  const int goal = map.indexOf(to.x, to.y);
  startSearch(map);
  open(map.indexOf(from.x, from.y), 0, 0, -1);
  while (!heap.empty()) {
    const Entry cheapest = takeCheapest();
    if (stamps[cheapest.index] == 2 * search + 1) {
      continue;
    }
    if (cheapest.index == goal) {
      return pathTo(goal);
    }
    stamps[cheapest.index] = 2 * search + 1;
    expand(steps, cheapest, to, scale);
  }
  return path;
}

bool PathFinder::accepts(const GridMap &map, GridPoint cell) const {
  if (map.contains(cell)) {
    return true;
  }
  LogManager::getInstance().writeLog("%s: cell (%d, %d) is outside the %d x %d map", OPERATION,
                                     cell.x, cell.y, map.getWidth(), map.getHeight());
  return false;
}

void PathFinder::startSearch(const GridMap &map) {
  const std::size_t cells = static_cast<std::size_t>(map.getWidth()) * map.getHeight();
  // Stamps tell this search's cells from older ones, so nothing is cleared
  // between searches, until the count runs out.
  width = map.getWidth();
  search++;
  if (stamps.size() != cells || search > UINT32_MAX / 2) {
    stamps.assign(cells, 0);
    costs.resize(cells);
    parents.resize(cells);
    search = 1;
  }
  heap.clear();
}

void PathFinder::open(int index, float cost, float estimate, int parent) {
  stamps[index] = 2 * search;
  costs[index] = cost;
  parents[index] = parent;
  heap.push_back(Entry{estimate, cost, index});
  std::push_heap(heap.begin(), heap.end(), comesLater);
}

PathFinder::Entry PathFinder::takeCheapest() {
  std::pop_heap(heap.begin(), heap.end(), comesLater);
  const Entry cheapest = heap.back();
  heap.pop_back();
  return cheapest;
}

void PathFinder::expand(const GridSteps &steps, const Entry &entry, GridPoint to, float scale) {
  const float cost_here = costs[entry.index];
  steps.forEachStep(entry.index % width, entry.index / width,
                    [&](int next_x, int next_y, int next, bool diagonal) {
                      if (stamps[next] == 2 * search + 1) {
                        return;
                      }
                      const float cost = cost_here + steps.stepCost(next_x, next_y, diagonal);
                      if (stamps[next] != 2 * search || cost < costs[next]) {
                        const float left = scale * steps.openDistance(to.x - next_x, to.y - next_y);
                        open(next, cost, cost + left, entry.index);
                      }
                    });
}

Path PathFinder::pathTo(int goal) const {
  Path path;
  path.status = PathStatus::FOUND;
  path.cost = costs[goal];
  for (int index = goal; parents[index] >= 0; index = parents[index]) {
    path.cells.push_back(GridPoint{index % width, index / width});
  }
  std::reverse(path.cells.begin(), path.cells.end());
  return path;
}

} // namespace vn
