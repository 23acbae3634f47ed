#ifndef VN_PATH_REFERENCE_H
#define VN_PATH_REFERENCE_H

#include <gtest/gtest.h>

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

/// A field of scattered walls with costs: all 1, or drawn from 0.25 to 4,
/// or those with one cell in five free (cost 0).
enum class CostKind { UNIT, VARIED, SOME_FREE };
GridMap randomCostMap(int width, int height, double wall_density, CostKind costs, unsigned seed);

/// Whether `cells` is a walk from `from` of allowed steps, and what it costs.
::testing::AssertionResult isWalk(const GridMap &map, const PathSettings &settings, GridPoint from,
                                  const std::vector<GridPoint> &cells, double &cost);

} // namespace vn::test

#endif
