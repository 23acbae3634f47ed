#ifndef VN_MAZES_H
#define VN_MAZES_H

#include "vantrel/grid/GridMap.h"
#include "vantrel/grid/Random.h"

namespace vn {

/// A maze of `width` x `height` cells from `random`: passages one cell wide
/// on the odd columns and rows, walls between them, dug by a random walk that
/// backs up at dead ends (so there is exactly one way between any two
/// floors, and every floor can be walked to from every other). With an even
/// side, the last column or row stays rock. Each side must be at least 3;
/// otherwise a log line and an empty map.
GridMap makeMaze(int width, int height, Random &random);

} // namespace vn

#endif
