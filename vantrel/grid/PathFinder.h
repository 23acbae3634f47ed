#ifndef VN_PATH_FINDER_H
#define VN_PATH_FINDER_H

#include <cstdint>
#include <vector>

#include "vantrel/grid/GridMap.h"
#include "vantrel/grid/GridPoint.h"
#include "vantrel/grid/Path.h"
#include "vantrel/grid/PathSettings.h"
#include "vantrel/grid/RadixCellQueue.h"

namespace vn {

class GridSteps;

/// Finds cheapest paths between two cells with A*. Its estimate of the cost
/// left is the cheapest walk over an open map, scaled by the map's least cell
/// cost, so it never exceeds the truth for any diagonal cost (1, below 1,
/// beyond 2) or any costs: every path found is a cheapest one. Keeps its
/// buffers between searches, so reuse one finder for many paths.
class PathFinder {
public:
  /// A finder that walks as `settings` say.
  explicit PathFinder(PathSettings settings = PathSettings());

  /// A cheapest path from `from` to `to` on `map` as the settings walk it.
  /// The start need not be walkable; a goal that is not walkable cannot be
  /// reached. A cell outside the map, or settings that are not accepted,
  /// give a refused path and a log line.
  Path find(const GridMap &map, GridPoint from, GridPoint to);

  /// How this finder walks.
  const PathSettings &getSettings() const { return settings; }

private:
  bool accepts(const GridMap &map, GridPoint cell) const;
  void startSearch(const GridMap &map);
  /// The next cell to expand: reached, not settled; or -1 once none waits.
  int takeCheapest();
  void open(int index, double cost, double estimate, int parent);
  void expand(const GridSteps &steps, int index, GridPoint to, double scale);
  Path pathTo(int goal) const;

  /// What a search knows of a cell, together so that one read fetches it.
  struct Node {
    /// openedStamp() once reached in this search, closedStamp() once
    /// settled; anything else is an older search's.
    std::uint32_t stamp;
    int parent;
    /// Summed in a double: exact on maps without costs, so that paths of
    /// equal cost tie exactly in the queue.
    double cost;
  };

  std::uint32_t openedStamp() const { return 2 * search; }
  std::uint32_t closedStamp() const { return 2 * search + 1; }

  PathSettings settings;
  std::vector<Node> nodes;
  RadixCellQueue queue;
  std::uint32_t search = 0;
  int width = 0;
};

} // namespace vn

#endif
