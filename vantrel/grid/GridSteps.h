#ifndef VN_GRID_STEPS_H
#define VN_GRID_STEPS_H

#include <cstdint>

#include "vantrel/grid/GridMap.h"
#include "vantrel/grid/PathSettings.h"

namespace vn {

/// The steps a walker may take on a map under path settings: onto walkable
/// neighbours, diagonally only where the corner rule allows, at the cost the
/// settings give. Paths and Dijkstra maps share it, so that both walk the
/// same graph. Keeps a reference to the map: use it while the map is unchanged.
class GridSteps {
public:
  GridSteps(const GridMap &map, const PathSettings &settings);

  /// Calls `visit(x, y, index, diagonal)` for every walkable cell one step
  /// from (x, y), a cell on the map; `index` is the neighbour's in the map.
  /// The relation is symmetric: (x, y) is a neighbour of each of those cells
  /// whenever it is walkable itself.
  template <typename Visit> void forEachStep(int x, int y, Visit &&visit) const {
    const int index = map.indexOf(x, y);
    for (int direction = 0; direction < direction_count; direction++) {
      const int dx = DIRECTION_X[direction];
      const int dy = DIRECTION_Y[direction];
      const int to_x = x + dx;
      const int to_y = y + dy;
      if (!map.contains(to_x, to_y)) {
        continue;
      }
      const int to = index + dx + dy * width;
      const bool diagonal = dx != 0 && dy != 0;
      if (isWalkable(to) && (!diagonal || cornerAllows(index, dx, dy))) {
        visit(to_x, to_y, to, diagonal);
      }
    }
  }

  /// The cost of stepping onto the cell, straight or diagonally.
  float stepCost(int x, int y, bool diagonal) const {
    const float cost = has_costs ? map.getCost(x, y) : GridMap::DEFAULT_COST;
    return diagonal ? cost * diagonal_cost : cost;
  }

  /// The least cost of stepping straight onto any walkable cell: what a
  /// step costs at the least, for an estimate that never exceeds the truth.
  float leastCellCost() const;

  /// The least cost of a walk between two cells `dx` and `dy` apart on an
  /// open map of cells that cost 1 each: never more than any real walk.
  float openDistance(int dx, int dy) const;

private:
  static constexpr int DIRECTION_X[8] = {1, -1, 0, 0, 1, -1, 1, -1};
  static constexpr int DIRECTION_Y[8] = {0, 0, 1, -1, 1, 1, -1, -1};

  bool isWalkable(int index) const { return (flags[index] & GridMap::WALKABLE) != 0; }

  /// Whether the corner rule lets a diagonal step (dx, dy) leave `index`.
  bool cornerAllows(int index, int dx, int dy) const {
    const bool beside_x = isWalkable(index + dx);
    const bool beside_y = isWalkable(index + dy * width);
    switch (corners) {
    case CornerRule::PASS_BETWEEN_WALLS:
      return true;
    case CornerRule::NOT_BETWEEN_WALLS:
      return beside_x || beside_y;
    case CornerRule::NOT_PAST_WALLS:
      return beside_x && beside_y;
    }
    return false;
  }

  const GridMap &map;
  const std::uint8_t *flags;
  int width;
  int direction_count;
  float diagonal_cost;
  CornerRule corners;
  bool has_costs;
};

} // namespace vn

#endif
