#include "vantrel/grid/DijkstraMap.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "vantrel/core/LogManager.h"
#include "vantrel/grid/GridSteps.h"

namespace vn {

namespace {

const float UNREACHABLE = std::numeric_limits<float>::infinity();

std::uint64_t keyOf(float value) {
  return static_cast<std::uint64_t>(CellQueue::orderOf(value)) << 32;
}

} // namespace

DijkstraMap::DijkstraMap(PathSettings settings) : settings(settings) {}

int DijkstraMap::compute(const GridMap &map, const std::vector<GridPoint> &goals) {
  if (start(map, goals, "DijkstraMap::compute()") != 0) {
    return -1;
  }
  spread(map, starts);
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
  spread(map, starts);
  // Every reachable cell starts again, from its scaled distance.
  starts.clear();
  for (int index = 0; index < static_cast<int>(values.size()); index++) {
    if (values[index] != UNREACHABLE) {
      values[index] *= factor;
      nexts[index] = -1;
      starts.push_back(Waiting{values[index], index});
    }
  }
  spread(map, starts);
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
  const int next = nexts[cell.y * width + cell.x];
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
  nexts.assign(values.size(), -1);
  for (GridPoint goal : goals) {
    const int index = map.indexOf(goal.x, goal.y);
    if (map.isWalkable(goal.x, goal.y) && values[index] != 0) {
      values[index] = 0;
      starts.push_back(Waiting{0, index});
    }
  }
  return 0;
}

void DijkstraMap::reset() {
  width = 0;
  height = 0;
  values.clear();
  nexts.clear();
  starts.clear();
}

void DijkstraMap::spread(const GridMap &map, const std::vector<Waiting> &starts) {
  const GridSteps steps(map, settings);
  // Where corners do not matter, walls wait below every value, so that no
  // step lowers them and the cells inside the edge need not ask the map
  // which neighbours are walkable.
  walls_below_all = steps.ignoresCorners();
  if (walls_below_all) {
    setWalls(map, -UNREACHABLE);
  }
  const bool all_start_alike = std::all_of(starts.begin(), starts.end(), [&](const Waiting &w) {
    return w.value == starts.front().value;
  });
  if (map.hasCosts() || !all_start_alike) {
    spreadByHeap(steps, starts);
  } else {
    spreadByLists(steps, starts);
  }
  if (walls_below_all) {
    setWalls(map, UNREACHABLE);
  }
}

void DijkstraMap::setWalls(const GridMap &map, float value) {
  const std::uint8_t *const flags = map.getFlags();
  float *const cells = values.data();
  const std::size_t count = values.size();
  // Every cell written, walls or not: no branch guesses where the walls
  // stand, and the compiler takes several cells at once.
  for (std::size_t index = 0; index < count; index++) {
    cells[index] = (flags[index] & GridMap::WALKABLE) != 0 ? cells[index] : value;
  }
}

template <typename Lower>
void DijkstraMap::lowerAround(const GridSteps &steps, int index, Lower &&lower) {
  const int y = index / width;
  const int x = index - y * width;
  const float straight = values[index] + steps.stepCost(index, false);
  const float diagonal = values[index] + steps.stepCost(index, true);
  const auto offer = [&](int neighbour, bool is_diagonal) {
    const float value = is_diagonal ? diagonal : straight;
    if (value < values[neighbour]) {
      lower(Waiting{value, neighbour}, is_diagonal);
      values[neighbour] = value;
      nexts[neighbour] = index;
    }
  };
  if (walls_below_all && steps.isInside(x, y)) {
    steps.forEachNeighbourInside(index, offer);
    return;
  }
  steps.forEachStep(
      x, y, [&](int, int, int neighbour, bool is_diagonal) { offer(neighbour, is_diagonal); });
}

void DijkstraMap::spreadByHeap(const GridSteps &steps, const std::vector<Waiting> &starts) {
  queue.reset(static_cast<int>(values.size()));
  for (const Waiting &start : starts) {
    queue.push(keyOf(start.value), start.cell);
  }
  while (!queue.empty()) {
    const int cell = queue.pop().cell;
    lowerAround(steps, cell, [&](Waiting lowered, bool) {
      // A cell reached before waits still: cells taken cannot be lowered.
      if (values[lowered.cell] == UNREACHABLE) {
        queue.push(keyOf(lowered.value), lowered.cell);
      } else {
        queue.lower(keyOf(lowered.value), lowered.cell);
      }
    });
  }
}

void DijkstraMap::spreadByLists(const GridSteps &map_steps, const std::vector<Waiting> &starts) {
  // A copy of its own, which no write to the lists can reach: the compiler
  // keeps the neighbours' offsets and the costs at hand instead of reading
  // them again for every cell.
  const GridSteps steps = map_steps;
  // A cell is lowered at most once by each of its four straight and four
  // diagonal neighbours, so the lists never outgrow this: with their room
  // made first, their ends stay in registers.
  const std::size_t most = 4 * values.size() + starts.size() + 1;
  if (after_straight.size() < most) {
    after_straight.resize(most);
    after_diagonal.resize(most);
  }
  Waiting *const straight_list = after_straight.data();
  Waiting *const diagonal_list = after_diagonal.data();
  // The goals all start at 0, as if reached by straight steps.
  std::copy(starts.begin(), starts.end(), straight_list);
  std::size_t straight = 0;
  std::size_t straight_end = starts.size();
  std::size_t diagonal = 0;
  std::size_t diagonal_end = 0;
  while (straight < straight_end || diagonal < diagonal_end) {
    // Which list to take from is chosen without a branch: the two lists
    // take turns at random, a guess processors often miss. A list's head
    // is read even when it is empty, from the one entry of room beyond.
    const bool straight_first = straight_list[straight].value <= diagonal_list[diagonal].value;
    const bool take_straight =
        (straight < straight_end) & ((diagonal == diagonal_end) | straight_first);
    const Waiting taken = take_straight ? straight_list[straight] : diagonal_list[diagonal];
    straight += take_straight;
    diagonal += !take_straight;
    // A cell lowered again after it began to wait spreads from its later entry.
    if (taken.value == values[taken.cell]) {
      lowerAround(steps, taken.cell, [&](Waiting lowered, bool is_diagonal) {
        if (is_diagonal) {
          diagonal_list[diagonal_end++] = lowered;
        } else {
          straight_list[straight_end++] = lowered;
        }
      });
    }
  }
}

} // namespace vn
