#ifndef VN_PATH_H
#define VN_PATH_H

#include <vector>

#include "vantrel/grid/GridPoint.h"

namespace vn {

/// What a path search came to.
enum class PathStatus {
  FOUND,   ///< a cheapest path, in `cells`
  NO_PATH, ///< the goal cannot be reached (or cannot be walked on)
  REFUSED, ///< a cell outside the map or unusable settings; the log says which
};

/// A path between two cells of a map.
struct Path {
  /// Found, none, or refused.
  PathStatus status = PathStatus::NO_PATH;

  /// The cells to step onto in turn, the goal last; the start is left out, so
  /// a path from a cell to itself has none.
  std::vector<GridPoint> cells;

  /// The sum of the steps' costs; 0 unless found.
  float cost = 0;

  /// Whether a path was found.
  bool found() const { return status == PathStatus::FOUND; }
};

} // namespace vn

#endif
