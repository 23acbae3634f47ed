#ifndef VN_DIJKSTRA_MAP_H
#define VN_DIJKSTRA_MAP_H

#include <cstdint>
#include <optional>
#include <vector>

#include "vantrel/grid/CellQueue.h"
#include "vantrel/grid/GridMap.h"
#include "vantrel/grid/GridPoint.h"
#include "vantrel/grid/PathSettings.h"

namespace vn {

class GridSteps;

/// The cost of the cheapest walk from every cell to the nearest of some goals
/// (Dijkstra's algorithm, from the goals outwards), which any number of
/// monsters then roll down step by step; or a flee map, which they roll down
/// away from the goals. Keeps its buffers, so compute it again each turn.
class DijkstraMap {
public:
  /// The factor of a flee map: with a magnitude above 1, a monster takes a
  /// longer way round when it leads farther away than the nearest corner.
  static constexpr float FLEE_FACTOR = -1.2f;

  /// A map that walks as `settings` say (directions, diagonal cost,
  /// corners); empty until computed.
  explicit DijkstraMap(PathSettings settings = PathSettings());

  /// The cheapest walk from every cell to the nearest of `goals`, as the
  /// settings walk `map`. Goals that cannot be walked on are left out. 0, or
  /// -1 with a log line and no distances when a goal lies outside the map or
  /// the settings are not accepted.
  int compute(const GridMap &map, const std::vector<GridPoint> &goals);

  /// A flee map from `threats`: every cell starts at `factor` (below 0) times
  /// its distance to the nearest threat, and then takes the least of that and
  /// each walk onward to a cell's start plus the walk's cost. Rolling down it
  /// leads away from the threats, round corners rather than into them. 0, or
  /// -1 as compute, and for a factor not below 0 or not finite.
  int computeFlee(const GridMap &map, const std::vector<GridPoint> &threats,
                  float factor = FLEE_FACTOR);

  /// The size of the map last computed, 0 x 0 before.
  ///@{
  int getWidth() const { return width; }
  int getHeight() const { return height; }
  ///@}

  /// The value of a cell: its distance, or flee value; infinity for a cell
  /// from which no goal can be reached, and, with a log line, outside the map.
  float getValue(GridPoint cell) const;

  /// Whether a goal can be reached from the cell.
  bool isReachable(GridPoint cell) const;

  /// Where a monster on `cell` steps next: downhill (level across cells that
  /// cost nothing) onto the neighbour that makes the cheapest walk. None on
  /// a goal, on a flee map's lowest cells, where no goal can be reached, and
  /// (with a log line) outside the map.
  std::optional<GridPoint> nextStep(GridPoint cell) const;

  /// The cells a monster on `cell` steps onto, rolling down to the end: a
  /// cheapest path to a goal on a distance map; `cell` itself left out.
  std::vector<GridPoint> pathFrom(GridPoint cell) const;

  /// How the map walks, as given to the constructor.
  const PathSettings &getSettings() const { return settings; }

private:
  /// A cell waiting to spread, with its value when it began to wait.
  struct Waiting {
    float value;
    int cell;
  };

  bool accepts(GridPoint cell, const char *operation) const;
  /// No distances: a map of no cells.
  void reset();
  /// Resets, checks the settings and the goals, and puts the goals at 0.
  int start(const GridMap &map, const std::vector<GridPoint> &goals, const char *operation);
  /// Lowers every cell that a walk onto a lower one makes lower, from the
  /// cells of `starts` outwards.
  void spread(const GridMap &map, const std::vector<Waiting> &starts);
  /// Dijkstra's algorithm with a heap: for cells of any costs.
  void spreadByHeap(const GridSteps &steps, const std::vector<Waiting> &starts);
  /// Where every step costs one of two amounts (straight or diagonal) and
  /// all starts are alike, the values reached by each kind of step come in
  /// rising order, so two first-in first-out lists replace the heap.
  void spreadByLists(const GridSteps &steps, const std::vector<Waiting> &starts);
  /// Gives every wall of `map` the value.
  void setWalls(const GridMap &map, float value);
  /// Lowers each neighbour that a step onto the cell makes lower, after
  /// calling `lower(waiting, diagonal)` with the neighbour and its new value.
  template <typename Lower> void lowerAround(const GridSteps &steps, int index, Lower &&lower);

  PathSettings settings;
  int width = 0;
  int height = 0;
  /// Each cell's distance, apart from its next step: the search reads the
  /// distances of every neighbour but writes a next step only on lowering,
  /// so the distances alone stay in the nearer caches on large maps.
  std::vector<float> values;
  /// The index of the neighbour each cell steps onto; -1 for none.
  std::vector<int> nexts;
  std::vector<Waiting> starts;
  /// Whether the walls hold minus infinity during a spread.
  bool walls_below_all = false;
  CellQueue queue;
  std::vector<Waiting> after_straight;
  std::vector<Waiting> after_diagonal;
};

} // namespace vn

#endif
