#ifndef VN_BUCKET_GRID_H
#define VN_BUCKET_GRID_H

#include <cstdint>
#include <vector>

#include "vantrel/world/SlotTable.h"

namespace vn {

/// The first slot of every bucket of the spatial index, by bucket column and
/// row. Buckets within a window round the occupied ones sit in one flat array,
/// so that neighbouring buckets share cache lines and need no hashing; the
/// window grows as objects spread, and buckets beyond it go to a hash table.
class BucketGrid {
public:
  /// The head of an empty bucket.
  static constexpr int NO_SLOT = SlotTable::NO_SLOT;

  /// The first slot of the bucket, or NO_SLOT when it is empty.
  int head(std::int64_t column, std::int64_t row) const;

  /// NO_SLOT empties the bucket.
  void setHead(std::int64_t column, std::int64_t row, int slot);

private:
  bool inWindow(std::int64_t column, std::int64_t row) const;
  std::size_t windowIndex(std::int64_t column, std::int64_t row) const;
  static std::uint64_t keyOf(std::int64_t column, std::int64_t row);

  /// Widens the window to take in the bucket when it stays small enough.
  void reach(std::int64_t column, std::int64_t row);

  std::int64_t left = 0;
  std::int64_t top = 0;
  std::int64_t columns = 0;
  std::int64_t rows = 0;
  std::vector<int> window;
  SlotTable beyond;
  std::int64_t occupied = 0;
};

} // namespace vn

#endif
