#ifndef VN_RADIX_CELL_QUEUE_H
#define VN_RADIX_CELL_QUEUE_H

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace vn {

/// Cells waiting to be taken in order of a 32-bit key, the least first, for
/// searches whose keys never fall below the last key taken (A* with an
/// estimate that never exceeds the truth and obeys the triangle rule). A
/// radix heap: a cell waits in the bucket of the highest bit in which its key
/// differs from the last key taken, so a push is one append and each entry
/// moves down a few buckets at most, with no comparisons of keys along a
/// heap's height. A cell may wait more than once (a cheaper way pushes it
/// again); the searcher passes over entries it has settled. Between equal
/// keys the last pushed is mostly taken first (in A*, the deeper cell).
/// Keeps its room between searches.
class RadixCellQueue {
public:
  /// A waiting cell and the key it is taken by, least first.
  struct Entry {
    /// The order of the cell's estimate: a lower key is taken first.
    std::uint32_t key;
    /// The cell's index in the map.
    int cell;
  };

  /// Empties the queue; the next keys may start anywhere.
  void clear() {
    for (std::vector<Entry> &bucket : buckets) {
      bucket.clear();
    }
    last = 0;
    size = 0;
  }

  /// Whether no cell waits.
  bool empty() const { return size == 0; }

  /// Puts in a cell; a key below the last taken counts as equal to it
  /// (rounding can put a key an ulp below it).
  void push(std::uint32_t key, int cell) {
    key = std::max(key, last);
    buckets[bucketOf(key)].push_back(Entry{key, cell});
    size++;
  }

  /// Takes out an entry of the least key; the queue must not be empty.
  Entry pop() {
    if (buckets[0].empty()) {
      refill();
    }
    const Entry least = buckets[0].back();
    buckets[0].pop_back();
    size--;
    return least;
  }

private:
  static constexpr int BUCKETS = 33;

  int bucketOf(std::uint32_t key) const { return key == last ? 0 : 32 - __builtin_clz(key ^ last); }

  /// Makes the least key waiting the last taken, and spreads the first
  /// bucket that holds entries over the buckets below it.
  void refill() {
    int first = 1;
    while (buckets[first].empty()) {
      first++;
    }
    std::vector<Entry> &spread = buckets[first];
    last = std::min_element(spread.begin(), spread.end(), [](const Entry &a, const Entry &b) {
             return a.key < b.key;
           })->key;
    for (const Entry &entry : spread) {
      buckets[bucketOf(entry.key)].push_back(entry);
    }
    spread.clear();
  }

  std::array<std::vector<Entry>, BUCKETS> buckets;
  std::uint32_t last = 0;
  std::size_t size = 0;
};

} // namespace vn

#endif
