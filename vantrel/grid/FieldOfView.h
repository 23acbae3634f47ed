#ifndef VN_FIELD_OF_VIEW_H
#define VN_FIELD_OF_VIEW_H

#include <cstdint>
#include <limits>
#include <vector>

#include "vantrel/grid/GridMap.h"
#include "vantrel/grid/GridPoint.h"

namespace vn {

/// What sight does between two walls that touch only at their corners.
enum class DiagonalWalls {
  /// Sight slips through the point where they touch, as in shadowcasting as
  /// published: a one-cell diagonal wall then shows much of what lies behind it.
  LET_SIGHT_THROUGH,
  /// The two walls join into one: sight stops at a diagonal wall, and between
  /// two walls beside the viewer (north and east, say) the cell between them
  /// on the diagonal is dark. Seeing stays symmetric.
  BLOCK_SIGHT,
};

/// The cells seen from one cell of a map, by symmetric shadowcasting, and the
/// cells seen since the game last called forget().
///
/// - A cell that lets sight through is seen from the viewer exactly when the
///   viewer's cell would be seen from it: a line from the centre of one to the
///   centre of the other passes no wall. A wall is seen when a line of view
///   reaches it, so every wall of a room seen from inside shows, corners
///   included, without gaps however grazing the angle, and a pillar casts a
///   shadow that widens behind it. A wall that shares a side with a seen
///   floor is seen too, within the radius, even where no line reaches it (at
///   the edge of a shadow): no dark gaps run along walls. Which floors are
///   seen does not depend on it.
/// - Walls stand for their cell in sight: each blocks the lines that cross
///   the middle of its cell, from one edge to the other, across the line of
///   view; lines that touch only its ends pass.
/// - The radius r lights the cells whose centre lies within r + 1/2 cells of
///   the viewer's (dx^2 + dy^2 <= r^2 + r): radius 0 is the viewer's cell
///   alone, radius 1 adds its eight neighbours, and every cell r steps along
///   a row or column is lit, with a round edge and no single cell sticking
///   out at the four ends.
///
/// One object is meant to live as long as the level: computing again reuses
/// its grid, and clears only the cells the last view could have lit.
class FieldOfView {
public:
  /// Sight as far as the map goes.
  static constexpr int NO_RADIUS = std::numeric_limits<int>::max();

  /// Computes what is seen from `viewer` within `radius` on `map`, which
  /// replaces the last view; seen cells are remembered too. 0, or -1 with a
  /// log line, and the last view kept, when the viewer is outside the map or
  /// the radius is below 0. A map of another size than the last one also
  /// forgets what was remembered.
  int compute(const GridMap &map, GridPoint viewer, int radius = NO_RADIUS);

  /// The rule for diagonal walls, LET_SIGHT_THROUGH until set; it counts
  /// from the next compute().
  ///@{
  void setDiagonalWalls(DiagonalWalls rule) { diagonal_walls = rule; }
  DiagonalWalls getDiagonalWalls() const { return diagonal_walls; }
  ///@}

  /// Whether the cell is seen in the last view; false outside the map.
  bool isVisible(int x, int y) const { return has(x, y, VISIBLE); }

  /// Whether the cell was seen in any view since forget(); false outside.
  bool isRemembered(int x, int y) const { return has(x, y, REMEMBERED); }

  /// Forgets every remembered cell (a new level), keeping the last view.
  void forget();

  /// Marks a cell of `map` remembered, as a game restoring a save does for
  /// each cell that isRemembered() gave it. Before the first view, or for a
  /// map of another size than the last view's, the view takes the map's size
  /// with nothing seen or remembered. -1, with a log line, for a cell outside
  /// the map.
  int remember(const GridMap &map, GridPoint cell);

  /// The size of the map of the last view, 0 x 0 before the first.
  ///@{
  int getWidth() const { return width; }
  int getHeight() const { return height; }
  ///@}

private:
  static constexpr std::uint8_t VISIBLE = 1;
  static constexpr std::uint8_t REMEMBERED = 2;

  /// A slope num / den of a line of view, den > 0: how far it goes across
  /// the rows for every row it goes out.
  struct Slope {
    int num;
    int den;
  };

  /// Where a slope meets a row: floor((2 * depth * num + bias) / (2 * den))
  /// and what remains, kept from row to row without dividing again.
  struct Bound {
    int column;
    int rest;
  };

  /// The part of one row, at `depth` rows from the viewer, between two slopes
  /// that still sees from the viewer, and its first and last columns.
  struct Row {
    int depth;
    Slope start;
    Slope end;
    Bound first;
    Bound last;
  };

  /// One of the four quarters of the view: rows go out from the viewer by
  /// `depth_step` in the flag index, and across each row by `column_step`.
  struct Quadrant {
    int depth_step;
    int column_step;
    int max_depth;
    int first_column;
    int last_column;
  };

  /// A start that closes the rest of a row: greater than every slope.
  static constexpr Slope CLOSED{1, 0};

  bool has(int x, int y, std::uint8_t bit) const {
    return static_cast<unsigned>(x) < static_cast<unsigned>(width) &&
           static_cast<unsigned>(y) < static_cast<unsigned>(height) &&
           (cells[y * width + x] & bit) != 0;
  }

  static Bound boundAt(int depth, Slope slope, int bias);
  /// boundAt(depth, slope, bias) for the slope (2 * column - 1) / (2 * depth)
  /// of a tile's left edge on its own row, without dividing.
  static Bound edgeBound(int column, int depth, int bias);
  /// The bound of the same slope one row further out.
  static Bound nextBound(Bound bound, Slope slope);
  static Row rowAt(int depth, Slope start, Slope end);

  int refusal(const GridMap &map, GridPoint viewer, int radius) const;
  void resizeFor(const GridMap &map);
  void clearLastView();
  /// Casts one quarter; the depth of the last row it scanned.
  int castQuadrant(const Quadrant &quadrant);
  /// How far along the row dy rows from the viewer the radius reaches.
  int reachOnRow(int dy) const;
  /// Marks seen every wall within the radius that shares a side with a seen
  /// floor, which the scan leaves dark at the edges of shadows.
  void showWallsBesideSeenFloors(GridPoint viewer);
  /// Marks in `wall_marks` the walls beside seen floors on part of a row, or
  /// on whole rows.
  ///@{
  void markWallsOnRow(int y, int left, int right);
  void markWallsOnRows(int top, int bottom);
  ///@}
  void showMarkedWalls(int first_index, int last_index);
  /// Scans the part from its row out to where it ends, by the loop made for
  /// the rule and the radius; the depth of its last row.
  int scan(const Quadrant &quadrant, const Row &row);
  template <DiagonalWalls RULE, bool RADIUS> int scanPart(const Quadrant &quadrant, Row row);
  /// `start_bound` is where `start` meets the row.
  void pushRowBefore(const Quadrant &quadrant, const Row &row, Slope start, Bound start_bound,
                     int wall_column);

  DiagonalWalls diagonal_walls = DiagonalWalls::LET_SIGHT_THROUGH;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> cells;
  /// The cells the last view lit lie within this box.
  int lit_left = 0, lit_top = 0, lit_right = -1, lit_bottom = -1;

  // The view being computed.
  const std::uint8_t *flags = nullptr;
  int viewer_index = 0;
  long long lit_limit = 0;
  std::vector<Row> pending;
  /// The walls to show, found before any is shown.
  std::vector<std::uint8_t> wall_marks;
};

} // namespace vn

#endif
