/*
 * Works out step and path costs straight from the walking rules, as a yardstick for the real
 * searches. `referenceStepCost()` alone decides what is allowed and what it costs; the other two
 * functions add up its answers, so a change to the rules belongs there.
 */
#include "PathReference.h"

#include <cstdlib>
#include <limits>

namespace vn::test {

std::optional<double> referenceStepCost(const GridMap &map, const PathSettings &settings,
                                        GridPoint from, GridPoint to) {
  const int dx = to.x - from.x;
  const int dy = to.y - from.y;
  const bool diagonal = dx != 0 && dy != 0;
  if (std::abs(dx) > 1 || std::abs(dy) > 1 || (dx == 0 && dy == 0) ||
      (diagonal && !settings.diagonals) || !map.isWalkable(to.x, to.y)) {
    return std::nullopt;
  }
  if (diagonal) {
    // The two cells flanking the diagonal: from (0, 0) to (1, 1) they are (1, 0) and (0, 1).
    const bool side_x = map.isWalkable(to.x, from.y);
    const bool side_y = map.isWalkable(from.x, to.y);
    if ((settings.corners == CornerRule::NOT_BETWEEN_WALLS && !side_x && !side_y) ||
        (settings.corners == CornerRule::NOT_PAST_WALLS && !(side_x && side_y))) {
      return std::nullopt;
    }
  }
  // The cell entered is paid for, not the one left, so a step and its reverse can differ in cost.
  const double cost = map.getCost(to.x, to.y);
  return diagonal ? cost * settings.diagonal_cost : cost;
}

// `goal` must lie inside the map, as it is used as an index unchecked.
std::vector<double> referenceDistances(const GridMap &map, const PathSettings &settings,
                                       GridPoint goal) {
  const int width = map.getWidth();
  std::vector<double> distances(static_cast<std::size_t>(width) * map.getHeight(),
                                std::numeric_limits<double>::infinity());
  // A walker on the goal is there, even on a goal that cannot be walked onto.
  distances[goal.y * width + goal.x] = 0;
  for (bool lowered = true; lowered;) {
    lowered = false;
    for (int y = 0; y < map.getHeight(); y++) {
      for (int x = 0; x < width; x++) {
        for (int dy = -1; dy <= 1; dy++) {
          for (int dx = -1; dx <= 1; dx++) {
            const GridPoint to{x + dx, y + dy};
            // `to` can lie off the map. The step is then none, provided `isWalkable()` is false
            // there, and the index below is not read.
            const std::optional<double> step = referenceStepCost(map, settings, {x, y}, to);
            // A relative margin, so that sums in another order do not go on lowering.
            double &here = distances[y * width + x];
            if (step && *step + distances[to.y * width + to.x] < here * (1 - 1e-12)) {
              here = *step + distances[to.y * width + to.x];
              lowered = true;
            }
          }
        }
      }
    }
  }
  return distances;
}

std::optional<double> walkCost(const GridMap &map, const PathSettings &settings, GridPoint from,
                               const std::vector<GridPoint> &cells) {
  double cost = 0;
  GridPoint at = from;
  for (GridPoint next : cells) {
    const std::optional<double> step = referenceStepCost(map, settings, at, next);
    if (!step) {
      return std::nullopt;
    }
    cost += *step;
    at = next;
  }
  return cost;
}

} // namespace vn::test
