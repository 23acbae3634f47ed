#include "vantrel/world/SpatialIndex.h"

#include <algorithm>

#include "vantrel/world/Object.h"

namespace vn {

namespace {

constexpr int NO_SLOT = SlotTable::NO_SLOT;

// Objects are larger than this, so their addresses differ above these bits.
constexpr int ADDRESS_SPACING_BITS = 4;

std::int64_t bucketIndex(std::int64_t cell) {
  constexpr std::int64_t SIDE = SpatialIndex::BUCKET_SIDE;
  return (cell >= 0 ? cell : cell - (SIDE - 1)) / SIDE;
}

std::uint64_t bucketKey(std::int64_t column, std::int64_t row) {
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(column)) << 32) |
         static_cast<std::uint32_t>(row);
}

// No cell of a 32-bit world falls in this bucket's column.
const std::uint64_t OVERSIZED_BUCKET = bucketKey(INT32_MIN, INT32_MIN);

bool overlap(const SpatialIndex::Area &a, const SpatialIndex::Area &b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

constexpr int X_AXIS = 0;
constexpr int Y_AXIS = 1;

std::int64_t extent(const SpatialIndex::Area &area, int axis) {
  return axis == X_AXIS ? area.right - area.left : area.bottom - area.top;
}

int listIndex(SpatialIndex::List list) {
  return list == SpatialIndex::List::ACTIVE ? 0 : 1;
}

} // namespace

SpatialIndex::Area SpatialIndex::areaOf(Box box, Position position) {
  const std::int64_t x = static_cast<std::int64_t>(box.getCorner().getX()) + position.getX();
  const std::int64_t y = static_cast<std::int64_t>(box.getCorner().getY()) + position.getY();
  const std::int64_t far_x = x + box.getHorizontal();
  const std::int64_t far_y = y + box.getVertical();
  return Area{std::min(x, far_x), std::min(y, far_y), std::max(x, far_x), std::max(y, far_y)};
}

void SpatialIndex::enter(List list, Object *object, Rank rank) {
  int slot = slotOf(object);
  if (slot == NO_SLOT) {
    slot = newSlot(object);
  }
  Entry &entry = entries[static_cast<size_t>(slot)];
  const int index = listIndex(list);
  // An object entered twice into one list keeps its first rank.
  if (!entry.in_list[index]) {
    entry.in_list[index] = true;
    entry.rank[index] = rank;
  }
}

void SpatialIndex::leave(List list, const Object *object) {
  const int slot = slotOf(object);
  if (slot == NO_SLOT) {
    return;
  }
  Entry &entry = entries[static_cast<size_t>(slot)];
  entry.in_list[listIndex(list)] = false;
  if (!entry.in_list[0] && !entry.in_list[1]) {
    freeSlot(slot);
  }
}

void SpatialIndex::place(const Object *object, Box box, Position position) {
  const int slot = slotOf(object);
  if (slot == NO_SLOT) {
    return;
  }
  Entry &entry = entries[static_cast<size_t>(slot)];
  const Area area = areaOf(box, position);
  far_count += static_cast<int>(isFar(area)) - static_cast<int>(isFar(entry.area));
  tally(entry.area, -1);
  tally(area, +1);
  if (bucketOf(area) == entry.bucket) {
    entry.area = area;
    return;
  }
  unlink(slot);
  entry.area = area;
  link(slot);
}

bool SpatialIndex::isNarrow(Area area) const {
  const std::int64_t columns = bucketIndex(area.right) - firstBucketReaching(area.left, X_AXIS) + 1;
  const std::int64_t rows = bucketIndex(area.bottom) - firstBucketReaching(area.top, Y_AXIS) + 1;
  return columns * rows <= static_cast<std::int64_t>(slots.size());
}

bool SpatialIndex::reachesFar() const {
  return far_count > 0;
}

ObjectList SpatialIndex::find(List list, Area area, const Filter &keep) const {
  found.clear();
  const std::int64_t first_row = firstBucketReaching(area.top, Y_AXIS);
  const std::int64_t first_column = firstBucketReaching(area.left, X_AXIS);
  for (std::int64_t row = first_row; row <= bucketIndex(area.bottom); row++) {
    for (std::int64_t column = first_column; column <= bucketIndex(area.right); column++) {
      collect(bucketKey(column, row), list, area, keep);
    }
  }
  collect(OVERSIZED_BUCKET, list, area, keep);
  std::sort(found.begin(), found.end(),
            [](const auto &a, const auto &b) { return a.first < b.first; });
  ObjectList result;
  for (const auto &ranked : found) {
    result.insert(ranked.second);
  }
  return result;
}

void SpatialIndex::collect(std::uint64_t bucket, List list, Area area, const Filter &keep) const {
  const int index = listIndex(list);
  for (int slot = bucket_heads.find(bucket); slot != NO_SLOT;) {
    const Entry &entry = entries[static_cast<size_t>(slot)];
    if (entry.in_list[index] && overlap(entry.area, area) && keep(entry.object)) {
      found.emplace_back(entry.rank[index], entry.object);
    }
    slot = entry.next;
  }
}

std::uint64_t SpatialIndex::bucketOf(Area area) {
  if (area.right - area.left >= BUCKET_SIDE || area.bottom - area.top >= BUCKET_SIDE) {
    return OVERSIZED_BUCKET;
  }
  return bucketKey(bucketIndex(area.left), bucketIndex(area.top));
}

bool SpatialIndex::isFar(Area area) {
  return area.left < -FAR_LIMIT || area.top < -FAR_LIMIT || area.right > FAR_LIMIT ||
         area.bottom > FAR_LIMIT;
}

void SpatialIndex::tally(Area area, int change) {
  if (bucketOf(area) == OVERSIZED_BUCKET) {
    return;
  }
  for (int axis : {X_AXIS, Y_AXIS}) {
    extent_counts[static_cast<size_t>(axis)][static_cast<size_t>(extent(area, axis))] += change;
  }
}

std::int64_t SpatialIndex::widestExtent(int axis) const {
  const auto &counts = extent_counts[static_cast<size_t>(axis)];
  for (int widest = BUCKET_SIDE - 1; widest > 0; widest--) {
    if (counts[static_cast<size_t>(widest)] > 0) {
      return widest;
    }
  }
  return 0;
}

// The first bucket whose top-left cell can hold an ordinary member that reaches `first`.
std::int64_t SpatialIndex::firstBucketReaching(std::int64_t first, int axis) const {
  return bucketIndex(first - widestExtent(axis));
}

std::uint64_t SpatialIndex::keyOf(const Object *object) {
  return reinterpret_cast<std::uintptr_t>(object) >> ADDRESS_SPACING_BITS;
}

int SpatialIndex::slotOf(const Object *object) const {
  return slots.find(keyOf(object));
}

int SpatialIndex::newSlot(Object *object) {
  const Entry entry{
      object, areaOf(object->getBox(), object->getPosition()), 0, NO_SLOT, NO_SLOT, {false, false},
      {0, 0}};
  int slot;
  if (free_slots.empty()) {
    slot = static_cast<int>(entries.size());
    entries.push_back(entry);
  } else {
    slot = free_slots.back();
    free_slots.pop_back();
    entries[static_cast<size_t>(slot)] = entry;
  }
  slots.assign(keyOf(object), slot);
  far_count += static_cast<int>(isFar(entry.area));
  tally(entry.area, +1);
  link(slot);
  return slot;
}

void SpatialIndex::freeSlot(int slot) {
  unlink(slot);
  Entry &entry = entries[static_cast<size_t>(slot)];
  far_count -= static_cast<int>(isFar(entry.area));
  tally(entry.area, -1);
  slots.erase(keyOf(entry.object));
  entry.object = nullptr;
  free_slots.push_back(slot);
}

void SpatialIndex::link(int slot) {
  Entry &entry = entries[static_cast<size_t>(slot)];
  entry.bucket = bucketOf(entry.area);
  entry.previous = NO_SLOT;
  entry.next = bucket_heads.find(entry.bucket);
  if (entry.next != NO_SLOT) {
    entries[static_cast<size_t>(entry.next)].previous = slot;
  }
  bucket_heads.assign(entry.bucket, slot);
}

void SpatialIndex::unlink(int slot) {
  const Entry &entry = entries[static_cast<size_t>(slot)];
  if (entry.next != NO_SLOT) {
    entries[static_cast<size_t>(entry.next)].previous = entry.previous;
  }
  if (entry.previous != NO_SLOT) {
    entries[static_cast<size_t>(entry.previous)].next = entry.next;
  } else if (entry.next != NO_SLOT) {
    bucket_heads.assign(entry.bucket, entry.next);
  } else {
    bucket_heads.erase(entry.bucket);
  }
}

} // namespace vn
