#include "vantrel/grid/DijkstraMap.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "vantrel/core/LogManager.h"
#include "vantrel/grid/GridSteps.h"

namespace vn {

namespace {

const float UNREACHABLE = std::numeric_limits<float>::infinity();

} // namespace

DijkstraMap::DijkstraMap(PathSettings settings) : settings(settings) {}

int DijkstraMap::compute(const GridMap &map, const std::vector<GridPoint> &goals) {
  if (start(map, goals, "DijkstraMap::compute()") != 0) {
    return -1;
  }
  spread(map);
  return 0;
}

int DijkstraMap::computeFlee(const GridMap &map, const std::vector<GridPoint> &threats,
                             float factor) {
  if (!std::isfinite(factor) || factor >= 0) {
    LogManager::getInstance().writeLog(
        "DijkstraMap::computeFlee(): factor %g refused, it must be finite and below 0",
        static_cast<double>(factor));
    reset();
    return -1;
  }
  if (start(map, threats, "DijkstraMap::computeFlee()") != 0) {
    return -1;
  }
  spread(map);
  // Every reachable cell starts again from its scaled distance, all at once.
  heap.clear();
  for (int index = 0; index < static_cast<int>(values.size()); index++) {
    if (values[index] != UNREACHABLE) {
      values[index] *= factor;
      next_cells[index] = -1;
      heap.push_back(Entry{values[index], index});
    }
  }
  std::make_heap(heap.begin(), heap.end(), comesLater);
  spread(map);
  return 0;
}

float DijkstraMap::getValue(GridPoint cell) const {
  return accepts(cell, "getValue") ? values[cell.y * width + cell.x] : UNREACHABLE;
}

bool DijkstraMap::isReachable(GridPoint cell) const {
  return cell.x >= 0 && cell.y >= 0 && cell.x < width && cell.y < height &&
         values[cell.y * width + cell.x] != UNREACHABLE;
}

std::optional<GridPoint> DijkstraMap::nextStep(GridPoint cell) const {
  if (!accepts(cell, "nextStep")) {
    return std::nullopt;
  }
  const int next = next_cells[cell.y * width + cell.x];
  if (next < 0) {
    return std::nullopt;
  }
  return GridPoint{next % width, next / width};
}

std::vector<GridPoint> DijkstraMap::pathFrom(GridPoint cell) const {
  std::vector<GridPoint> cells;
  for (std::optional<GridPoint> step = nextStep(cell); step; step = nextStep(*step)) {
    cells.push_back(*step);
  }
  return cells;
}

bool DijkstraMap::accepts(GridPoint cell, const char *operation) const {
  if (cell.x >= 0 && cell.y >= 0 && cell.x < width && cell.y < height) {
    return true;
  }
  LogManager::getInstance().writeLog("DijkstraMap::%s(): cell (%d, %d) is outside the %d x %d map",
                                     operation, cell.x, cell.y, width, height);
  return false;
}

int DijkstraMap::start(const GridMap &map, const std::vector<GridPoint> &goals,
                       const char *operation) {
  reset();
  if (!settings.accepted(operation)) {
    return -1;
  }
  for (GridPoint goal : goals) {
    if (!map.contains(goal)) {
      LogManager::getInstance().writeLog("%s: goal (%d, %d) is outside the %d x %d map", operation,
                                         goal.x, goal.y, map.getWidth(), map.getHeight());
      return -1;
    }
  }
  width = map.getWidth();
  height = map.getHeight();
  values.assign(static_cast<std::size_t>(width) * height, UNREACHABLE);
  next_cells.assign(values.size(), -1);
  for (GridPoint goal : goals) {
    if (map.isWalkable(goal.x, goal.y)) {
      push(map.indexOf(goal.x, goal.y), 0, -1);
    }
  }
  return 0;
}

void DijkstraMap::reset() {
  width = 0;
  height = 0;
  values.clear();
  next_cells.clear();
  heap.clear();
}

void DijkstraMap::push(int index, float value, int next) {
  values[index] = value;
  next_cells[index] = next;
  heap.push_back(Entry{value, index});
  std::push_heap(heap.begin(), heap.end(), comesLater);
}

void DijkstraMap::spread(const GridMap &map) {
  const GridSteps steps(map, settings);
  while (!heap.empty()) {
    std::pop_heap(heap.begin(), heap.end(), comesLater);
    const Entry lowest = heap.back();
    heap.pop_back();
    // A cell lowered again since this entry was pushed was spread from then.
    if (lowest.value == values[lowest.index]) {
      relaxAround(steps, lowest.index);
    }
  }
}

void DijkstraMap::relaxAround(const GridSteps &steps, int index) {
  const int x = index % width;
  const int y = index / width;
  const float straight = values[index] + steps.stepCost(x, y, false);
  const float diagonal = values[index] + steps.stepCost(x, y, true);
  steps.forEachStep(x, y, [&](int, int, int neighbour, bool is_diagonal) {
    const float value = is_diagonal ? diagonal : straight;
    if (value < values[neighbour]) {
      push(neighbour, value, index);
    }
  });
}

} // namespace vn
