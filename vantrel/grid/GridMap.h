#ifndef VN_GRID_MAP_H
#define VN_GRID_MAP_H

#include <cstddef>
#include <cstdint>
#include <vector>

#include "vantrel/grid/GridPoint.h"

namespace vn {

/// The cells of a grid game's map, as the game sets them: whether each cell
/// lets sight through and whether it can be walked on, and an optional cost
/// of stepping onto it. A map is a plain value, sized when it is made:
/// copying it copies two flat arrays, and clearing it refills them.
///
/// Cells outside the map let nothing through and cannot be walked on. A
/// setter given such a cell, or a cost below 0 or not finite, changes
/// nothing, writes a log line and returns -1.
class GridMap {
public:
  /// The cost of every cell until one is set.
  static constexpr float DEFAULT_COST = 1.0f;

  /// The largest number of cells a map holds (a 4096 x 4096 map).
  static constexpr int MAX_CELLS = 4096 * 4096;

  /// The longest side of a map, so that the algorithms' whole-number
  /// arithmetic on distances across it (squares of twice a side) fits an int.
  static constexpr int MAX_SIDE = 16384;

  /// An empty map, 0 x 0.
  GridMap() = default;

  /// A map of `width` x `height` cells, all opaque and not walkable. Sizes
  /// below 0, a side beyond MAX_SIDE, or more than MAX_CELLS in all, are
  /// refused with a log line and give an empty map.
  GridMap(int width, int height);

  /// The size the map was made with.
  ///@{
  int getWidth() const { return width; }
  int getHeight() const { return height; }
  ///@}

  /// Whether the cell lies on the map.
  ///@{
  bool contains(int x, int y) const {
    return static_cast<unsigned>(x) < static_cast<unsigned>(width) &&
           static_cast<unsigned>(y) < static_cast<unsigned>(height);
  }
  bool contains(GridPoint cell) const { return contains(cell.x, cell.y); }
  ///@}

  /// Sets both flags of one cell; 0, or -1 outside the map.
  int setCell(int x, int y, bool transparent, bool walkable);

  /// Whether sight passes through the cell; 0, or -1 outside the map.
  ///@{
  int setTransparent(int x, int y, bool transparent);
  bool isTransparent(int x, int y) const {
    return contains(x, y) && (flags[indexOf(x, y)] & TRANSPARENT) != 0;
  }
  ///@}

  /// Whether the cell can be walked on; 0, or -1 outside the map.
  ///@{
  int setWalkable(int x, int y, bool walkable);
  bool isWalkable(int x, int y) const {
    return contains(x, y) && (flags[indexOf(x, y)] & WALKABLE) != 0;
  }
  ///@}

  /// The cost of stepping onto the cell, DEFAULT_COST until set. The setter
  /// returns 0, or -1 outside the map or for a cost below 0 or not finite;
  /// the getter gives -1 outside the map.
  ///@{
  int setCost(int x, int y, float cost);
  float getCost(int x, int y) const;
  ///@}

  /// Whether any cell's cost was set since the map was made or cleared, so
  /// that a path search can skip the costs when all are DEFAULT_COST.
  bool hasCosts() const { return !costs.empty(); }

  /// The costs of all cells row by row, by their index as in getFlags();
  /// nullptr while every cell costs DEFAULT_COST.
  const float *getCosts() const { return costs.empty() ? nullptr : costs.data(); }

  /// The least cost of any cell, walls too (DEFAULT_COST on a map of none),
  /// kept as costs are set: what A* scales its estimate by, so that the
  /// estimate never exceeds the truth, without reading the map first.
  float getLeastCost() const { return least_cost; }

  /// Gives every cell the same flags and DEFAULT_COST, keeping the size.
  void clear(bool transparent = false, bool walkable = false);

  /// The flags of all cells row by row, for algorithms that walk the map
  /// (bit TRANSPARENT and bit WALKABLE of each byte).
  ///@{
  static constexpr std::uint8_t TRANSPARENT = 1;
  static constexpr std::uint8_t WALKABLE = 2;
  const std::uint8_t *getFlags() const { return flags.data(); }
  ///@}

  /// The index of a cell on the map in getFlags().
  int indexOf(int x, int y) const { return y * width + x; }

  /// Whether two maps have the same size, flags and costs (an unset cost
  /// counting as DEFAULT_COST).
  ///@{
  friend bool operator==(const GridMap &a, const GridMap &b);
  friend bool operator!=(const GridMap &a, const GridMap &b) { return !(a == b); }
  ///@}

private:
  /// Whether the cell is on the map; when not, logs that `operation` refused it.
  bool accepts(int x, int y, const char *operation) const;
  void setFlag(int x, int y, std::uint8_t flag, bool on);
  /// Finds least_cost and how many cells have it, reading every cost.
  void countLeastCost();

  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> flags;
  /// Empty while every cell costs DEFAULT_COST.
  std::vector<float> costs;
  float least_cost = DEFAULT_COST;
  /// How many cells cost least_cost: the costs are read again only when the
  /// last of them is raised.
  std::size_t cells_at_least = 0;
};

} // namespace vn

#endif
