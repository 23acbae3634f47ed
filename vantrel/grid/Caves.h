#ifndef VN_CAVES_H
#define VN_CAVES_H

#include "vantrel/grid/GridMap.h"
#include "vantrel/grid/Random.h"

namespace vn {

/// How a cave grows.
struct CaveShape {
  /// The share of cells that start as rock, from 0 to 1.
  double rock = 0.45;
  /// Rounds of smoothing: a cell becomes rock when at least 5 of the 9 cells
  /// of its 3 x 3 block are rock, and floor otherwise.
  int smoothing = 4;
};

/// A cave of `width` x `height` cells grown by a cellular automaton from
/// `random`: floors (transparent and walkable) in rock, rock all round the
/// edge, and only the largest region of floors joined side by side kept, so
/// that every floor can be walked to from every other. Each side must be at
/// least 3; otherwise, or for a shape out of range, a log line and an empty map.
GridMap makeCave(int width, int height, Random &random, const CaveShape &shape = CaveShape());

} // namespace vn

#endif
