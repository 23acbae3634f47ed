#include "vantrel/grid/PathFinder.h"

#include <algorithm>

#include "vantrel/core/LogManager.h"
#include "vantrel/grid/CellQueue.h"
#include "vantrel/grid/GridSteps.h"

namespace vn {

namespace {

const char *const OPERATION = "PathFinder::find()";

} // namespace

PathFinder::PathFinder(PathSettings settings) : settings(settings) {}

namespace {

/// The least estimate first. Costs so far are summed in doubles, exact on
/// maps without costs, so that equal estimates are equal keys, and the queue
/// takes the last of them first: deepest, nearer the goal (open maps have
/// many ties).
std::uint32_t keyOf(double estimate) {
  return CellQueue::orderOf(static_cast<float>(estimate));
}

} // namespace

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
  const double scale = map.getLeastCost();
  const int goal = map.indexOf(to.x, to.y);
  startSearch(map);
  open(map.indexOf(from.x, from.y), 0, 0, -1);
  for (int cheapest = takeCheapest(); cheapest >= 0; cheapest = takeCheapest()) {
    if (cheapest == goal) {
      return pathTo(goal);
    }
    nodes[cheapest].stamp = closedStamp();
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
  if (nodes.size() != cells || search > UINT32_MAX / 2) {
    nodes.assign(cells, Node{0, -1, 0});
    search = 1;
  }
  queue.clear();
}

int PathFinder::takeCheapest() {
  while (!queue.empty()) {
    // A cell reached again more cheaply waits twice; its dearer entry comes
    // after it is settled.
    const int cell = queue.pop().cell;
    if (nodes[cell].stamp != closedStamp()) {
      return cell;
    }
  }
  return -1;
}

void PathFinder::open(int index, double cost, double estimate, int parent) {
  nodes[index] = Node{openedStamp(), parent, cost};
  queue.push(keyOf(estimate), index);
}

void PathFinder::expand(const GridSteps &steps, int index, GridPoint to, double scale) {
  const double cost_here = nodes[index].cost;
  const int y = index / width;
  steps.forEachStep(index - y * width, y, [&](int next_x, int next_y, int next, bool diagonal) {
    const Node &node = nodes[next];
    if (node.stamp == closedStamp()) {
      return;
    }
    const double cost = cost_here + steps.stepCost(next, diagonal);
    if (node.stamp != openedStamp() || cost < node.cost) {
      const double left = scale * steps.openDistance(to.x - next_x, to.y - next_y);
      open(next, cost, cost + left, index);
    }
  });
}

Path PathFinder::pathTo(int goal) const {
  Path path;
  path.status = PathStatus::FOUND;
  path.cost = static_cast<float>(nodes[goal].cost);
  for (int index = goal; nodes[index].parent >= 0; index = nodes[index].parent) {
    path.cells.push_back(GridPoint{index % width, index / width});
  }
  std::reverse(path.cells.begin(), path.cells.end());
  return path;
}

} // namespace vn
