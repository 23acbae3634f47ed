#ifndef VN_FLOOR_CHECKS_H
#define VN_FLOOR_CHECKS_H

#include <vector>

#include <gtest/gtest.h>

#include "vantrel/grid/GridMap.h"

namespace vn::test {

/// The floors of a map (transparent and walkable), row by row.
std::vector<GridPoint> floorsOf(const GridMap &map);

/// Whether every floor can be walked to from the first one in four
/// directions, by the Dijkstra map's distances; and no cell is a half floor.
::testing::AssertionResult floorsAreJoined(const GridMap &map);

/// Whether every cell of the map's edge is rock.
::testing::AssertionResult edgeIsRock(const GridMap &map);

} // namespace vn::test

#endif
