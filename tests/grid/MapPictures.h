#ifndef VN_MAP_PICTURES_H
#define VN_MAP_PICTURES_H

#include <string>
#include <vector>

#include "vantrel/grid/FieldOfView.h"
#include "vantrel/grid/GridMap.h"

namespace vn::test {

/// A map drawn row by row: '#' a wall (opaque, not walkable), anything else
/// a floor (transparent, walkable); '@' marks a cell that picturePoint finds.
GridMap mapFromPicture(const std::vector<std::string> &rows);

/// Where `mark` first stands in the picture, or (-1, -1).
GridPoint picturePoint(const std::vector<std::string> &rows, char mark = '@');

/// What the last view shows, row by row: a seen floor '.', a seen wall '#',
/// anything not seen ' ', and the viewer '@'.
std::vector<std::string> viewPicture(const GridMap &map, const FieldOfView &view, GridPoint viewer);

/// An open field with walls scattered at random, `density` of the cells,
/// within a wall all round; seeded by `seed`.
GridMap scatteredWalls(int width, int height, double density, unsigned seed);

} // namespace vn::test

#endif
