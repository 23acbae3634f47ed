#ifndef VN_CELL_QUEUE_H
#define VN_CELL_QUEUE_H

#include <cstdint>
#include <cstring>
#include <vector>

namespace vn {

/// Cells waiting to be taken in order of a 64-bit key, the least first: what
/// path searches and Dijkstra maps expand next. Each cell waits once; a
/// cheaper way to a waiting cell lowers its key in place, so no stale entries
/// are taken. A four-way heap that keeps its room between searches, its keys
/// apart from its cells so that a cell's four children's keys share a cache
/// line.
class CellQueue {
public:
  /// A cell taken from the queue, with the key it waited under.
  struct Entry {
    std::uint64_t key; ///< its order: the least is taken first
    int cell;          ///< its index on the map
  };

  /// A key's 32 bits that order as the float does (negative values too).
  static std::uint32_t orderOf(float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return (bits & 0x80000000U) != 0 ? ~bits : bits | 0x80000000U;
  }

  /// Empties the queue and makes room for cells 0 to `cell_count` - 1.
  void reset(int cell_count) {
    keys.clear();
    cells.clear();
    places.resize(static_cast<std::size_t>(cell_count));
  }

  /// Whether no cell waits.
  bool empty() const { return keys.empty(); }

  /// Puts in a cell that is not waiting.
  void push(std::uint64_t key, int cell) {
    keys.push_back(key);
    cells.push_back(cell);
    rise(static_cast<int>(keys.size()) - 1, key, cell);
  }

  /// Gives a waiting cell a key no higher than its own.
  void lower(std::uint64_t key, int cell) { rise(places[cell], key, cell); }

  /// Takes out the entry of the least key; the queue must not be empty.
  Entry pop() {
    const Entry least{keys.front(), cells.front()};
    const std::uint64_t last_key = keys.back();
    const int last_cell = cells.back();
    keys.pop_back();
    cells.pop_back();
    const int size = static_cast<int>(keys.size());
    if (size == 0) {
      return least;
    }
    // The hole goes down to a leaf along the least children, and the last
    // entry then rises from there: it mostly belongs near the bottom, so this
    // compares less than sinking it from the top. The least child is chosen
    // without a branch: which child is least is a guess processors miss.
    int hole = 0;
    for (int first_child = 1; first_child < size; first_child = hole * WAYS + 1) {
      int least_child = first_child;
      const int end = first_child + WAYS < size ? first_child + WAYS : size;
      for (int child = first_child + 1; child < end; child++) {
        least_child = keys[child] < keys[least_child] ? child : least_child;
      }
      put(hole, keys[least_child], cells[least_child]);
      hole = least_child;
    }
    rise(hole, last_key, last_cell);
    return least;
  }

private:
  static constexpr int WAYS = 4;

  void put(int place, std::uint64_t key, int cell) {
    keys[place] = key;
    cells[place] = cell;
    places[cell] = place;
  }

  /// Puts the entry in the hole, or above it as far as its key is less.
  void rise(int hole, std::uint64_t key, int cell) {
    while (hole > 0) {
      const int parent = (hole - 1) / WAYS;
      if (keys[parent] <= key) {
        break;
      }
      put(hole, keys[parent], cells[parent]);
      hole = parent;
    }
    put(hole, key, cell);
  }

  std::vector<std::uint64_t> keys;
  std::vector<int> cells;
  /// Where each waiting cell stands in `keys` and `cells`.
  std::vector<int> places;
};

} // namespace vn

#endif
