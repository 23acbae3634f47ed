#include "vantrel/world/BucketGrid.h"

#include <algorithm>
#include <utility>

namespace vn {

namespace {

// The window holds at most this many buckets per occupied one, plus a few, so
// that it stays small however far a few objects stray.
constexpr std::int64_t WINDOW_BUCKETS_PER_OCCUPIED = 32;
constexpr std::int64_t SMALLEST_WINDOW_LIMIT = 4096;

// A widened window gets this share of its size again as room to grow into.
constexpr std::int64_t GROWTH_DIVISOR = 4;

// Widens the span of `count` buckets from `first` to take in `wanted`, with
// room to spare on that side, or starts a span round it.
void widen(std::int64_t &first, std::int64_t &count, std::int64_t wanted) {
  if (count == 0) {
    first = wanted - 1;
    count = 3;
  } else if (wanted < first) {
    const std::int64_t spare = (first + count - wanted) / GROWTH_DIVISOR + 1;
    count += first - wanted + spare;
    first = wanted - spare;
  } else if (wanted >= first + count) {
    const std::int64_t spare = (wanted - first + 1) / GROWTH_DIVISOR + 1;
    count = wanted - first + 1 + spare;
  }
}

} // namespace

int BucketGrid::head(std::int64_t column, std::int64_t row) const {
  if (inWindow(column, row)) {
    return window[windowIndex(column, row)];
  }
  return beyond.find(keyOf(column, row));
}

void BucketGrid::setHead(std::int64_t column, std::int64_t row, int slot) {
  const bool was_empty = head(column, row) == NO_SLOT;
  occupied += static_cast<int>(was_empty) - static_cast<int>(slot == NO_SLOT);
  if (!inWindow(column, row) && slot != NO_SLOT) {
    reach(column, row);
  }
  if (inWindow(column, row)) {
    window[windowIndex(column, row)] = slot;
  } else if (slot == NO_SLOT) {
    beyond.erase(keyOf(column, row));
  } else {
    beyond.assign(keyOf(column, row), slot);
  }
}

bool BucketGrid::inWindow(std::int64_t column, std::int64_t row) const {
  return column >= left && column < left + columns && row >= top && row < top + rows;
}

std::size_t BucketGrid::windowIndex(std::int64_t column, std::int64_t row) const {
  return static_cast<std::size_t>((row - top) * columns + (column - left));
}

std::uint64_t BucketGrid::keyOf(std::int64_t column, std::int64_t row) {
  // Rows take the low bits, so that the table keeps vertical neighbours close.
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(column)) << 32) |
         static_cast<std::uint32_t>(row);
}

void BucketGrid::reach(std::int64_t column, std::int64_t row) {
  std::int64_t new_left = left;
  std::int64_t new_columns = columns;
  std::int64_t new_top = top;
  std::int64_t new_rows = rows;
  widen(new_left, new_columns, column);
  widen(new_top, new_rows, row);
  const std::int64_t limit =
      std::max(SMALLEST_WINDOW_LIMIT, WINDOW_BUCKETS_PER_OCCUPIED * (occupied + 1));
  if (new_columns > limit / new_rows) {
    return;
  }
  const std::int64_t new_right = new_left + new_columns - 1;
  const std::int64_t new_bottom = new_top + new_rows - 1;
  std::vector<int> new_window(static_cast<std::size_t>(new_columns * new_rows), NO_SLOT);
  const auto moveIn = [&](std::int64_t c, std::int64_t r, int slot) {
    new_window[static_cast<std::size_t>((r - new_top) * new_columns + (c - new_left))] = slot;
  };
  for (std::int64_t r = top; r < top + rows; r++) {
    for (std::int64_t c = left; c < left + columns; c++) {
      moveIn(c, r, window[windowIndex(c, r)]);
    }
  }
  SlotTable still_beyond;
  beyond.forEach([&](std::uint64_t key, int slot) {
    const auto c = static_cast<std::int64_t>(static_cast<std::int32_t>(key >> 32));
    const auto r = static_cast<std::int64_t>(static_cast<std::int32_t>(key));
    if (c >= new_left && c <= new_right && r >= new_top && r <= new_bottom) {
      moveIn(c, r, slot);
    } else {
      still_beyond.assign(key, slot);
    }
  });
  beyond = std::move(still_beyond);
  window.swap(new_window);
  left = new_left;
  top = new_top;
  columns = new_columns;
  rows = new_rows;
}

} // namespace vn
