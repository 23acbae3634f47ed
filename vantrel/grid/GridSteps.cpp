#include "vantrel/grid/GridSteps.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace vn {

GridSteps::GridSteps(const GridMap &map, const PathSettings &settings)
    : map(map), flags(map.getFlags()), width(map.getWidth()),
      direction_count(settings.diagonals ? 8 : 4), diagonal_cost(settings.diagonal_cost),
      corners(settings.corners), has_costs(map.hasCosts()) {}

float GridSteps::leastCellCost() const {
  if (!has_costs) {
    return GridMap::DEFAULT_COST;
  }
  float least = std::numeric_limits<float>::infinity();
  for (int y = 0; y < map.getHeight(); y++) {
    for (int x = 0; x < width; x++) {
      if (isWalkable(map.indexOf(x, y))) {
        least = std::min(least, map.getCost(x, y));
      }
    }
  }
  return least;
}

float GridSteps::openDistance(int dx, int dy) const {
  const int far = std::max(std::abs(dx), std::abs(dy));
  const int near = std::min(std::abs(dx), std::abs(dy));
  if (direction_count == 4) {
    return static_cast<float>(far + near);
  }
  // A diagonal step covers both axes: it replaces two straight steps when it
  // costs less than two, and, costing less than one, even a straight step,
  // since two diagonals zigzag across one axis.
  return static_cast<float>(near) * std::min(diagonal_cost, 2.0f) +
         static_cast<float>(far - near) * std::min(diagonal_cost, 1.0f);
}

} // namespace vn
