#ifndef VN_GRID_STEPS_H
#define VN_GRID_STEPS_H

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "vantrel/grid/GridMap.h"
#include "vantrel/grid/PathSettings.h"

namespace vn {

/// The steps a walker may take on a map under path settings: onto walkable
/// neighbours, diagonally only where the corner rule allows, at the cost the
/// settings give. Paths and Dijkstra maps share it, so that both walk the
/// same graph. Keeps a reference to the map: use it while the map is unchanged.
class GridSteps {
public:
  /// The steps on `map` under `settings`, which must be accepted already.
  GridSteps(const GridMap &map, const PathSettings &settings);

  /// Calls `visit(x, y, index, diagonal)` for every walkable cell one step
  /// from (x, y), a cell on the map; `index` is the neighbour's in the map.
  /// The relation is symmetric: (x, y) is a neighbour of each of those cells
  /// whenever it is walkable itself.
  template <typename Visit> void forEachStep(int x, int y, Visit &&visit) const {
    // A loop for each way of stepping, so that no step asks it again.
    if (direction_count == 4) {
      forEachStepUnder<CornerRule::PASS_BETWEEN_WALLS, 4>(x, y, visit);
      return;
    }
    switch (corners) {
    case CornerRule::PASS_BETWEEN_WALLS:
      forEachStepUnder<CornerRule::PASS_BETWEEN_WALLS, 8>(x, y, visit);
      return;
    case CornerRule::NOT_BETWEEN_WALLS:
      forEachStepUnder<CornerRule::NOT_BETWEEN_WALLS, 8>(x, y, visit);
      return;
    case CornerRule::NOT_PAST_WALLS:
      forEachStepUnder<CornerRule::NOT_PAST_WALLS, 8>(x, y, visit);
      return;
    }
  }

  /// Whether a diagonal step needs no more than a walkable cell to land on,
  /// whatever stands at its corners.
  bool ignoresCorners() const {
    return direction_count == 4 || corners == CornerRule::PASS_BETWEEN_WALLS;
  }

  /// Whether (x, y) lies inside the map's edge, so that all its neighbours
  /// are on the map.
  bool isInside(int x, int y) const { return x > 0 && y > 0 && x < width - 1 && y < height - 1; }

  /// Calls `visit(index, diagonal)` for every neighbour, walkable or not, of
  /// the cell of `index`, which lies inside the edge: for callers whose own
  /// data already tells the walls apart, when corners are ignored.
  template <typename Visit> void forEachNeighbourInside(int index, Visit &&visit) const {
    for (int direction = 0; direction < 4; direction++) {
      visit(index + offsets[direction], false);
    }
    if (direction_count == 8) {
      for (int direction = 4; direction < 8; direction++) {
        visit(index + offsets[direction], true);
      }
    }
  }

  /// The cost of stepping onto the cell of `index`, straight or diagonally.
  float stepCost(int index, bool diagonal) const {
    const float cost = costs != nullptr ? costs[index] : GridMap::DEFAULT_COST;
    return diagonal ? cost * diagonal_cost : cost;
  }

  /// The least cost of a walk between two cells `dx` and `dy` apart on an
  /// open map of cells that cost 1 each: never more than any real walk.
  double openDistance(int dx, int dy) const {
    const int far = std::max(std::abs(dx), std::abs(dy));
    const int near = std::min(std::abs(dx), std::abs(dy));
    // A diagonal step covers both axes: it replaces two straight steps when
    // it costs less than two, and, costing less than one, even a straight
    // step, since two diagonals zigzag across one axis.
    return static_cast<double>(near) * near_step + static_cast<double>(far - near) * far_step;
  }

private:
  /// The four straight directions first, then the four diagonals.
  static constexpr int DIRECTION_X[8] = {1, -1, 0, 0, 1, -1, 1, -1};
  static constexpr int DIRECTION_Y[8] = {0, 0, 1, -1, 1, 1, -1, -1};

  bool isWalkable(int index) const { return (flags[index] & GridMap::WALKABLE) != 0; }

  template <CornerRule RULE, int DIRECTIONS, typename Visit>
  void forEachStepUnder(int x, int y, Visit &visit) const {
    const int index = map.indexOf(x, y);
    const auto step = [&](int direction, bool diagonal) {
      const int to = index + offsets[direction];
      if (isWalkable(to) && (!diagonal || cornerAllows<RULE>(index, direction))) {
        visit(x + DIRECTION_X[direction], y + DIRECTION_Y[direction], to, diagonal);
      }
    };
    // Most cells lie inside the edge, where no step leaves the map; the
    // straight and the diagonal steps apart, so that each loop is unrolled.
    if (isInside(x, y)) {
      for (int direction = 0; direction < 4; direction++) {
        step(direction, false);
      }
      for (int direction = 4; direction < DIRECTIONS; direction++) {
        step(direction, true);
      }
      return;
    }
    for (int direction = 0; direction < DIRECTIONS; direction++) {
      if (map.contains(x + DIRECTION_X[direction], y + DIRECTION_Y[direction])) {
        step(direction, direction >= 4);
      }
    }
  }

  /// Whether the corner rule lets a diagonal step in `direction` leave `index`.
  template <CornerRule RULE> bool cornerAllows(int index, int direction) const {
    if constexpr (RULE == CornerRule::PASS_BETWEEN_WALLS) {
      return true;
    } else {
      const bool beside_x = isWalkable(index + DIRECTION_X[direction]);
      const bool beside_y = isWalkable(index + DIRECTION_Y[direction] * width);
      return RULE == CornerRule::NOT_PAST_WALLS ? beside_x && beside_y : beside_x || beside_y;
    }
  }

  const GridMap &map;
  const std::uint8_t *flags;
  int width;
  int height;
  int direction_count;
  /// How far each direction's neighbour lies in the map's cells.
  int offsets[8];
  /// What openDistance counts for each step along both axes and along one.
  float near_step;
  float far_step;
  float diagonal_cost;
  CornerRule corners;
  /// The map's costs, read straight from its array; nullptr for none.
  const float *costs;
};

} // namespace vn

#endif
