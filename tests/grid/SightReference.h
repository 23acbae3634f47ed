#ifndef VN_SIGHT_REFERENCE_H
#define VN_SIGHT_REFERENCE_H

#include "vantrel/grid/FieldOfView.h"
#include "vantrel/grid/GridMap.h"

namespace vn::test {

/// Whether floor `to` is seen from `from` by the rule the field of view
/// states, checked along the one line between their centres rather than by
/// casting shadows: in a frame whose rows run out from `from` (rows along y
/// when the line is steep, along x when it is shallow, both at 45 degrees),
/// the line crosses every row between them in a floor, or exactly between
/// two cells of which one is a floor, touching walls on one side of the line
/// only; with DiagonalWalls::BLOCK_SIGHT it
/// also meets no edge that joins two walls touching at their corners, ends
/// included.
/// Radius aside.
bool seesAlongTheLine(const GridMap &map, GridPoint from, GridPoint to, DiagonalWalls rule);

} // namespace vn::test

#endif
