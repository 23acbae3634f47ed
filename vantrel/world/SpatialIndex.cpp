/*
 * Stores one entry per object, shared by both lists, and chains it into the bucket its area
 * selects. Entering the first list creates the entry, `place` moves it, and leaving the last list
 * frees its slot for reuse. Per-level tallies of members and extents follow each of these steps,
 * and searches use them to skip empty levels and to limit how far back they look. A search gathers
 * matches bucket by bucket, then sorts them by rank to restore list order.
 */
#include "vantrel/world/SpatialIndex.h"

#include <algorithm>

#include "vantrel/world/Object.h"

namespace vn {

namespace {

constexpr int NO_SLOT = SlotTable::NO_SLOT;

constexpr int X_AXIS = 0;
constexpr int Y_AXIS = 1;

// More buckets than any search could visit before walking every object instead.
constexpr std::int64_t COUNTLESS = std::int64_t{1} << 62;

// Rounds down for negative values too, given a positive divisor: -1 by 4 gives -1, where plain
// division gives 0 and would merge the buckets on both sides of the origin.
std::int64_t floorDivide(std::int64_t value, std::int64_t divisor) {
  return (value >= 0 ? value : value - (divisor - 1)) / divisor;
}

std::int64_t extent(const SpatialIndex::Area &area, int axis) {
  return axis == X_AXIS ? area.right - area.left : area.bottom - area.top;
}

bool overlap(const SpatialIndex::Area &a, const SpatialIndex::Area &b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

int listIndex(SpatialIndex::List list) {
  return list == SpatialIndex::List::ACTIVE ? 0 : 1;
}

} // namespace

bool SpatialIndex::Bucket::operator==(const Bucket &other) const {
  return level == other.level && column == other.column && row == other.row;
}

// Coordinates are widened to 64 bits before they are added, so the sums cannot overflow an int.
// Corner 2, extent -3 and position 10 give 9 to 12.
SpatialIndex::Area SpatialIndex::areaOf(Box box, Position position) {
  const std::int64_t x = static_cast<std::int64_t>(box.getCorner().getX()) + position.getX();
  const std::int64_t y = static_cast<std::int64_t>(box.getCorner().getY()) + position.getY();
  const std::int64_t far_x = x + box.getHorizontal();
  const std::int64_t far_y = y + box.getVertical();
  return Area{std::min(x, far_x), std::min(y, far_y), std::max(x, far_x), std::max(y, far_y)};
}

// The reach includes the far edge, hence the - 1: corner 0 with extent 3 reaches 0 to 3 but covers
// 0 to 2. The max keeps the corner cell for zero or negative extents.
SpatialIndex::Area SpatialIndex::cellsOf(Box box) {
  const Area reach = areaOf(box);
  const std::int64_t x = box.getCorner().getX();
  const std::int64_t y = box.getCorner().getY();
  return Area{x, y, std::max(x, reach.right - 1), std::max(y, reach.bottom - 1)};
}

// Rebuilds the covered cells from the stored area. With a negative extent the corner is the far
// edge, so an area of 9 to 12 with `reversed` set covers only 12.
SpatialIndex::Area SpatialIndex::cellsOf(const Entry &entry) {
  const Area &reach = entry.area;
  const std::int64_t left = entry.reversed[X_AXIS] ? reach.right : reach.left;
  const std::int64_t top = entry.reversed[Y_AXIS] ? reach.bottom : reach.top;
  return Area{left, top, std::max(left, reach.right - 1), std::max(top, reach.bottom - 1)};
}

void SpatialIndex::setArea(Entry &entry, Box box, Position position) {
  entry.area = areaOf(box, position);
  entry.reversed[X_AXIS] = box.getHorizontal() < 0;
  entry.reversed[Y_AXIS] = box.getVertical() < 0;
}

bool SpatialIndex::isFar(Area area) {
  return area.left < -FAR_LIMIT || area.top < -FAR_LIMIT || area.right > FAR_LIMIT ||
         area.bottom > FAR_LIMIT;
}

void SpatialIndex::enter(List list, Object *object, Rank rank) {
  int slot = slotOf(object);
  if (slot == NO_SLOT) {
    slot = newSlot(object);
  }
  // Taken only after newSlot, whose push_back may move the entries.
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
  // The entry must outlive one list while the other still holds the object.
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
  // The old area has to be tallied out before setArea overwrites it, or the wrong bin would be
  // decremented.
  tally(entry.area, -1);
  tally(area, +1);
  // Within the same bucket the chain stays as it is, so small moves skip the relinking.
  if (bucketOf(area) == entry.bucket) {
    setArea(entry, box, position);
    return;
  }
  unlink(slot);
  // Must come before link, which picks the bucket from the entry's area.
  setArea(entry, box, position);
  link(slot);
}

bool SpatialIndex::isNarrow(Area area) const {
  std::int64_t buckets = 0;
  for (int level = 0; level < LEVELS; level++) {
    if (levels[level].members == 0) {
      continue;
    }
    const std::int64_t side = SMALLEST_BUCKET_SIDE << (2 * level);
    const std::int64_t columns =
        floorDivide(area.right, side) - firstBucketReaching(level, X_AXIS, area.left) + 1;
    const std::int64_t rows =
        floorDivide(area.bottom, side) - firstBucketReaching(level, Y_AXIS, area.top) + 1;
    // Comparing by division keeps the product from overflowing. It needs rows to be at least 1,
    // which holds when the area's bottom is not above its top.
    buckets += columns > COUNTLESS / rows ? COUNTLESS : columns * rows;
    if (buckets > static_cast<std::int64_t>(slots.size())) {
      return false;
    }
  }
  return true;
}

bool SpatialIndex::reachesFar() const {
  return far_count > 0;
}

ObjectList SpatialIndex::find(List list, Extent extent, Area area, const Filter &keep) const {
  found.clear();
  for (int level = 0; level < LEVELS; level++) {
    if (levels[level].members == 0) {
      continue;
    }
    const std::int64_t side = SMALLEST_BUCKET_SIDE << (2 * level);
    const std::int64_t last_row = floorDivide(area.bottom, side);
    const std::int64_t last_column = floorDivide(area.right, side);
    const std::int64_t first_column = firstBucketReaching(level, X_AXIS, area.left);
    for (std::int64_t row = firstBucketReaching(level, Y_AXIS, area.top); row <= last_row; row++) {
      for (std::int64_t column = first_column; column <= last_column; column++) {
        collect(Bucket{level, column, row}, list, extent, area, keep);
      }
    }
  }
  // Oversized members have no bucket by place, so every search walks their chain.
  collect(Bucket{LEVELS, 0, 0}, list, extent, area, keep);
  // Chains run from the latest linked to the earliest, so matches arrive out of list order. Each
  // member sits in one chain and so is found at most once.
  std::sort(found.begin(), found.end(),
            [](const auto &a, const auto &b) { return a.first < b.first; });
  ObjectList result;
  for (const auto &ranked : found) {
    result.insert(ranked.second);
  }
  return result;
}

void SpatialIndex::collect(const Bucket &bucket, List list, Extent extent, Area area,
                           const Filter &keep) const {
  const int index = listIndex(list);
  for (int slot = headOf(bucket); slot != NO_SLOT;) {
    const Entry &entry = entries[static_cast<size_t>(slot)];
    const Area member = extent == Extent::CELLS ? cellsOf(entry) : entry.area;
    // `keep` is tested last, so it runs only for members of the list that meet the area.
    if (entry.in_list[index] && overlap(member, area) && keep(entry.object)) {
      found.emplace_back(entry.rank[index], entry.object);
    }
    slot = entry.next;
  }
}

SpatialIndex::Bucket SpatialIndex::bucketOf(Area area) {
  const std::int64_t widest = std::max(extent(area, X_AXIS), extent(area, Y_AXIS));
  std::int64_t side = SMALLEST_BUCKET_SIDE;
  for (int level = 0; level < LEVELS; level++, side *= LEVEL_GROWTH) {
    // The bound is strict: an extent of 3 fits level 0 (side 4), while 4 goes to level 1 (side
    // 16). This also keeps tally's bin numbers below EXTENT_BINS.
    if (widest < side) {
      return Bucket{level, floorDivide(area.left, side), floorDivide(area.top, side)};
    }
  }
  return Bucket{LEVELS, 0, 0};
}

void SpatialIndex::tally(Area area, int change) {
  far_count += isFar(area) ? change : 0;
  const int level = bucketOf(area).level;
  if (level == LEVELS) {
    return;
  }
  Level &counts = levels[level];
  counts.members += change;
  // The shift by 2 * level matches bucketOf's sides only while LEVEL_GROWTH is 4. At level 1 a bin
  // is 4 wide, so an extent of 5 counts in bin 1.
  const std::int64_t bin_width = (SMALLEST_BUCKET_SIDE << (2 * level)) / EXTENT_BINS;
  for (int axis : {X_AXIS, Y_AXIS}) {
    counts.extent_bins[axis][static_cast<size_t>(extent(area, axis) / bin_width)] += change;
  }
}

// Members are filed by their top-left cell, so a search must start early enough to catch those
// extending into it. At level 1 with bin 1 the widest in use, the reach is 7: a search from 20
// starts at bucket 0, one from 24 at bucket 1.
std::int64_t SpatialIndex::firstBucketReaching(int level, int axis, std::int64_t first) const {
  const std::int64_t side = SMALLEST_BUCKET_SIDE << (2 * level);
  const std::int64_t bin_width = side / EXTENT_BINS;
  const auto &bins = levels[level].extent_bins[axis];
  int widest_bin = EXTENT_BINS - 1;
  while (widest_bin > 0 && bins[static_cast<size_t>(widest_bin)] == 0) {
    widest_bin--;
  }
  const std::int64_t reach = (widest_bin + 1) * bin_width - 1;
  return floorDivide(first - reach, side);
}

int SpatialIndex::slotOf(const Object *object) const {
  // The slot kept in the object is only a hint, believed when that entry still names the object;
  // otherwise the table decides.
  const int hint = object->index_slot;
  if (hint >= 0 && static_cast<size_t>(hint) < entries.size() &&
      entries[static_cast<size_t>(hint)].object == object) {
    return hint;
  }
  return slots.find(SlotTable::keyOfAddress(object));
}

int SpatialIndex::newSlot(Object *object) {
  Entry entry{object, {}, {}, NO_SLOT, NO_SLOT, {false, false}, {false, false}, {0, 0}};
  setArea(entry, object->getBox(), object->getPosition());
  int slot;
  if (free_slots.empty()) {
    slot = static_cast<int>(entries.size());
    entries.push_back(entry);
  } else {
    // Reusing a freed slot leaves the numbers of all other entries, and so their links, unchanged.
    slot = free_slots.back();
    free_slots.pop_back();
    entries[static_cast<size_t>(slot)] = entry;
  }
  slots.assign(SlotTable::keyOfAddress(object), slot);
  object->index_slot = slot;
  tally(entry.area, +1);
  link(slot);
  return slot;
}

void SpatialIndex::freeSlot(int slot) {
  unlink(slot);
  Entry &entry = entries[static_cast<size_t>(slot)];
  tally(entry.area, -1);
  slots.erase(SlotTable::keyOfAddress(entry.object));
  // Cleared only after the table key has been made from it. A null here also stops an old hint
  // from matching the freed slot.
  entry.object = nullptr;
  free_slots.push_back(slot);
}

int SpatialIndex::headOf(const Bucket &bucket) const {
  if (bucket.level == LEVELS) {
    return oversized_head;
  }
  return levels[bucket.level].buckets.head(bucket.column, bucket.row);
}

void SpatialIndex::setHeadOf(const Bucket &bucket, int slot) {
  if (bucket.level == LEVELS) {
    oversized_head = slot;
  } else {
    levels[bucket.level].buckets.setHead(bucket.column, bucket.row, slot);
  }
}

void SpatialIndex::link(int slot) {
  Entry &entry = entries[static_cast<size_t>(slot)];
  entry.bucket = bucketOf(entry.area);
  // No previous entry marks the head of a chain, which is how unlink knows to update the bucket's
  // head.
  entry.previous = NO_SLOT;
  entry.next = headOf(entry.bucket);
  if (entry.next != NO_SLOT) {
    entries[static_cast<size_t>(entry.next)].previous = slot;
  }
  setHeadOf(entry.bucket, slot);
}

void SpatialIndex::unlink(int slot) {
  const Entry &entry = entries[static_cast<size_t>(slot)];
  if (entry.next != NO_SLOT) {
    entries[static_cast<size_t>(entry.next)].previous = entry.previous;
  }
  if (entry.previous != NO_SLOT) {
    entries[static_cast<size_t>(entry.previous)].next = entry.next;
  } else {
    setHeadOf(entry.bucket, entry.next);
  }
}

} // namespace vn
