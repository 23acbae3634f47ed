#ifndef VN_CELL_QUEUE_H
#define VN_CELL_QUEUE_H

#include <cstdint>
#include <cstring>
#include <vector>

namespace vn {

/// Cells waiting to be taken in order of a 64-bit key, the least first: what
/// path searches and Dijkstra maps expand next. Each cell waits once; a
/// cheaper way to a waiting cell lowers its key in place, so no stale entries
/// are taken. A four-way heap that keeps its room between searches.
class CellQueue {
public:
  struct Entry {
    std::uint64_t key;
    int cell;
  };

  /// A key's 32 bits that order as the float does (negative values too).
  static std::uint32_t orderOf(float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return (bits & 0x80000000U) != 0 ? ~bits : bits | 0x80000000U;
  }

  /// Empties the queue and makes room for cells 0 to `cell_count` - 1.
  void reset(int cell_count) {
    entries.clear();
    places.resize(static_cast<std::size_t>(cell_count));
  }

  bool empty() const { return entries.empty(); }

  /// Puts in a cell that is not waiting.
  void push(std::uint64_t key, int cell) {
    entries.push_back(Entry{key, cell});
    rise(entries.size() - 1, Entry{key, cell});
  }

  /// Gives a waiting cell a key no higher than its own.
  void lower(std::uint64_t key, int cell) { rise(places[cell], Entry{key, cell}); }

  /// Takes out the entry of the least key; the queue must not be empty.
  Entry pop() {
    const Entry least = entries.front();
    const Entry last = entries.back();
    entries.pop_back();
    const std::size_t size = entries.size();
    if (size == 0) {
      return least;
    }
    // The hole goes down to a leaf along the least children, and the last
    // entry then rises from there: it mostly belongs near the bottom, so this
    // compares less than sinking it from the top.
    std::size_t hole = 0;
    for (std::size_t first_child = 1; first_child < size; first_child = hole * WAYS + 1) {
      std::size_t least_child = first_child;
      const std::size_t end = first_child + WAYS < size ? first_child + WAYS : size;
      for (std::size_t child = first_child + 1; child < end; child++) {
        if (entries[child].key < entries[least_child].key) {
          least_child = child;
        }
      }
      put(hole, entries[least_child]);
      hole = least_child;
    }
    rise(hole, last);
    return least;
  }

private:
  static constexpr std::size_t WAYS = 4;

  void put(std::size_t place, Entry entry) {
    entries[place] = entry;
    places[entry.cell] = place;
  }

  /// Puts `entry` in the hole, or above it as far as its key is less.
  void rise(std::size_t hole, Entry entry) {
    while (hole > 0) {
      const std::size_t parent = (hole - 1) / WAYS;
      if (entries[parent].key <= entry.key) {
        break;
      }
      put(hole, entries[parent]);
      hole = parent;
    }
    put(hole, entry);
  }

  std::vector<Entry> entries;
  /// Where each waiting cell stands in `entries`.
  std::vector<std::size_t> places;
};

} // namespace vn

#endif
