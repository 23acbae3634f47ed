/*
 * Scans a grid map cell by cell and answers with a googletest result that names the first cell
 * breaking the rule. The join check starts a Dijkstra map from the first listed floor, then
 * compares the whole grid with its distances; the edge check needs only the map.
 */
#include "FloorChecks.h"

#include "vantrel/grid/DijkstraMap.h"

namespace vn::test {

std::vector<GridPoint> floorsOf(const GridMap &map) {
  std::vector<GridPoint> floors;
  for (int y = 0; y < map.getHeight(); ++y) {
    for (int x = 0; x < map.getWidth(); ++x) {
      if (map.isTransparent(x, y) && map.isWalkable(x, y)) {
        floors.push_back({x, y});
      }
    }
  }
  return floors;
}

::testing::AssertionResult floorsAreJoined(const GridMap &map) {
  const std::vector<GridPoint> floors = floorsOf(map);
  if (floors.empty()) {
    return ::testing::AssertionFailure() << "no floors";
  }
  // Without diagonals, two floors that touch only at a corner do not count as joined.
  PathSettings sides;
  sides.diagonals = false;
  DijkstraMap distances(sides);
  if (distances.compute(map, {floors.front()}) != 0) {
    return ::testing::AssertionFailure() << "the Dijkstra map refused the map";
  }
  for (int y = 0; y < map.getHeight(); ++y) {
    for (int x = 0; x < map.getWidth(); ++x) {
      // Tested before reachability, because the list of floors leaves out cells with a single flag
      // and so could not show them.
      if (map.isTransparent(x, y) != map.isWalkable(x, y)) {
        return ::testing::AssertionFailure() << "(" << x << ", " << y << ") is half a floor";
      }
      if (map.isWalkable(x, y) && !distances.isReachable({x, y})) {
        return ::testing::AssertionFailure() << "(" << x << ", " << y << ") cannot be reached";
      }
    }
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult edgeIsRock(const GridMap &map) {
  for (int y = 0; y < map.getHeight(); ++y) {
    for (int x = 0; x < map.getWidth(); ++x) {
      const bool edge = x == 0 || y == 0 || x == map.getWidth() - 1 || y == map.getHeight() - 1;
      if (edge && (map.isTransparent(x, y) || map.isWalkable(x, y))) {
        return ::testing::AssertionFailure() << "(" << x << ", " << y << ") on the edge is open";
      }
    }
  }
  return ::testing::AssertionSuccess();
}

} // namespace vn::test
