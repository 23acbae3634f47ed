#ifndef VN_PATH_REFERENCE_H
#define VN_PATH_REFERENCE_H

#include <optional>
#include <vector>

#include "vantrel/grid/GridMap.h"
#include "vantrel/grid/GridPoint.h"
#include "vantrel/grid/PathSettings.h"

namespace vn::test {

/// The cost of one step from `from` to `to` as `settings` walk `map`, written
/// out plainly from the rules; none when the step is not allowed.
std::optional<double> referenceStepCost(const GridMap &map, const PathSettings &settings,
                                        GridPoint from, GridPoint to);

/// The cheapest walk's cost from every cell (row by row) to `goal`, the slow
/// and plain way: each cell lowered from its neighbours until none changes
/// (Bellman and Ford). Infinity where the goal cannot be reached; 0 on the
/// goal itself, walkable or not.
std::vector<double> referenceDistances(const GridMap &map, const PathSettings &settings,
                                       GridPoint goal);

/// What walking `cells` in turn from `from` costs; none when a step is not
/// allowed.
std::optional<double> walkCost(const GridMap &map, const PathSettings &settings, GridPoint from,
                               const std::vector<GridPoint> &cells);

} // namespace vn::test

#endif
