/*
 * Prepares the index offsets and distance factors that the inline step loops and openDistance()
 * read.
 */
#include "vantrel/grid/GridSteps.h"

#include <algorithm>

namespace vn {

// A diagonal cost of 1.5 gives near_step 1.5 and far_step 1; 0.5 gives 0.5 for both.
GridSteps::GridSteps(const GridMap &map, const PathSettings &settings)
    : map(map), flags(map.getFlags()), width(map.getWidth()), height(map.getHeight()),
      direction_count(settings.diagonals ? 8 : 4),
      near_step(settings.diagonals ? std::min(settings.diagonal_cost, 2.0f) : 2.0f),
      far_step(settings.diagonals ? std::min(settings.diagonal_cost, 1.0f) : 1.0f),
      diagonal_cost(settings.diagonal_cost), corners(settings.corners), costs(map.getCosts()) {
  for (int direction = 0; direction < 8; direction++) {
    offsets[direction] = DIRECTION_X[direction] + DIRECTION_Y[direction] * width;
  }
}

} // namespace vn
