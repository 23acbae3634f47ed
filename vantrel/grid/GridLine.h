#ifndef VN_GRID_LINE_H
#define VN_GRID_LINE_H

#include <vector>

#include "vantrel/grid/GridPoint.h"

namespace vn {

/// The cells of the straight line from `from` to `to` (Bresenham's), both
/// ends included, each a step in one of eight directions from the one
/// before: as many cells as the longer of the two spans, plus one. The line
/// from `to` back to `from` holds the same cells in reverse order: where the
/// true line passes exactly between two cells, the one taken does not
/// depend on the end it was drawn from. A line longer than
/// GridMap::MAX_CELLS is refused with a log line and no cells.
std::vector<GridPoint> gridLine(GridPoint from, GridPoint to);

} // namespace vn

#endif
