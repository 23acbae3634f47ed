#ifndef VN_PATH_SETTINGS_H
#define VN_PATH_SETTINGS_H

namespace vn {

/// Whether a diagonal step may pass the corners of the two cells beside it
/// (the cells that share a side with both its start and its end).
enum class CornerRule {
  PASS_BETWEEN_WALLS, ///< always: a diagonal wall lets walkers through
  NOT_BETWEEN_WALLS,  ///< unless both side cells are walls: a diagonal wall blocks
  NOT_PAST_WALLS,     ///< only when both side cells can be walked: no cutting corners
};

/// How paths and Dijkstra maps step from cell to cell. A step costs the cost
/// of the cell it enters (GridMap::getCost), times the diagonal cost for a
/// diagonal step; only walkable cells are entered.
struct PathSettings {
  /// sqrt(2) to the precision a float holds: a diagonal as long as it is.
  static constexpr float EUCLIDEAN_DIAGONAL = 1.41421356f;

  /// Eight directions; false for the four of a cell's sides.
  bool diagonals = true;

  /// The factor of a diagonal step's cost; at least 0 and finite.
  float diagonal_cost = EUCLIDEAN_DIAGONAL;

  /// Where a diagonal step may pass walls at its corners.
  CornerRule corners = CornerRule::NOT_BETWEEN_WALLS;

  /// Whether the settings can be used; when not, logs why, naming `operation`
  /// (as "PathFinder::find()").
  bool accepted(const char *operation) const;
};

} // namespace vn

#endif
