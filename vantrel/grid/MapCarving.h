#ifndef VN_MAP_CARVING_H
#define VN_MAP_CARVING_H

#include "vantrel/grid/GridMap.h"

namespace vn {

/// What the map generators share: the size check, the floor they carve, and
/// the pruning that leaves one connected cave.

/// Whether a generated map of `width` x `height` can be made: each side at
/// least `smallest` and at most GridMap::MAX_SIDE, and no more cells than
/// GridMap holds. When not, logs
/// why, naming `operation` (as "makeCave()").
bool acceptsGeneratedSize(int width, int height, int smallest, const char *operation);

/// Makes the cell a floor: sight passes, and it can be walked on.
void carveFloor(GridMap &map, int x, int y);

/// Whether the cell is a floor, as carveFloor makes it.
bool isFloor(const GridMap &map, int x, int y);

/// Walls in every floor but those of the largest region of floors joined
/// side by side (the first such region, row by row, among equals). Returns
/// the floors left.
int keepLargestRegion(GridMap &map);

} // namespace vn

#endif
