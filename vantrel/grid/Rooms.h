#ifndef VN_ROOMS_H
#define VN_ROOMS_H

#include "vantrel/grid/GridMap.h"
#include "vantrel/grid/Random.h"

namespace vn {

/// The sizes of the rooms that makeRooms carves.
struct RoomShape {
  /// The shortest and longest side of a room's floor; at least 1, the
  /// longest at least the shortest.
  ///@{
  int smallest = 4;
  int largest = 10;
  ///@}
};

/// Rooms joined by corridors in a map of `width` x `height` cells, from
/// `random`: the map is split in two again and again (a binary space
/// partition) until each part is small enough for one room; each part gets a
/// room with rock round it, and the two halves of every split are joined by a
/// corridor, so that every floor can be walked to from every other. Each side
/// must leave room for one room and its walls; otherwise, or for a shape out
/// of range, a log line and an empty map.
GridMap makeRooms(int width, int height, Random &random, const RoomShape &shape = RoomShape());

} // namespace vn

#endif
