/*
 * Keeps objects in entry order in a vector where a removal only nulls its element, so nothing
 * shifts and the hash table from address to first position stays valid. Holes at the end are
 * dropped at once; the others wait until compaction rebuilds both vector and table.
 */
#include "vantrel/world/SceneList.h"

#include <limits>

namespace vn {

namespace {
constexpr int NO_POSITION = SlotTable::NO_SLOT;

// Below this many holes compacting would cost more than it saves.
constexpr int FEWEST_HOLES_TO_COMPACT = 64;
} // namespace

int SceneList::insert(Object *object) {
  if (object == nullptr || items.size() >= static_cast<size_t>(std::numeric_limits<int>::max())) {
    return -1;
  }
  const std::uint64_t key = SlotTable::keyOfAddress(object);
  if (first_positions.find(key) == NO_POSITION) {
    first_positions.assign(key, static_cast<int>(items.size()));
  } else {
    repeats++;
  }
  items.push_back(object);
  return 0;
}

int SceneList::remove(const Object *object) {
  const std::uint64_t key = SlotTable::keyOfAddress(object);
  const int position = first_positions.find(key);
  if (position == NO_POSITION) {
    return -1;
  }
  items[static_cast<size_t>(position)] = nullptr;
  holes++;
  first_positions.erase(key);
  // The scan is skipped while no object is listed twice. With A, B, A, removing A leaves null, B,
  // A and the table then gives 2 for A.
  if (repeats > 0) {
    const int next = nextOccurrence(object, position);
    if (next != NO_POSITION) {
      first_positions.assign(key, next);
      repeats--;
    }
  }
  while (!items.empty() && items.back() == nullptr) {
    items.pop_back();
    holes--;
  }
  compactIfSparse();
  return 0;
}

bool SceneList::contains(const Object *object) const {
  return first_positions.find(SlotTable::keyOfAddress(object)) != NO_POSITION;
}

int SceneList::getCount() const {
  return static_cast<int>(items.size()) - holes;
}

ObjectList SceneList::objects() const {
  ObjectList listed;
  for (Object *object : items) {
    if (object != nullptr) {
      listed.insert(object);
    }
  }
  return listed;
}

int SceneList::nextOccurrence(const Object *object, int position) const {
  for (size_t later = static_cast<size_t>(position) + 1; later < items.size(); later++) {
    if (items[later] == object) {
      return static_cast<int>(later);
    }
  }
  return NO_POSITION;
}

void SceneList::compactIfSparse() {
  // With 64 holes this waits at 65 objects and runs at 64. The pass then covers at most twice as
  // many elements as there are holes, so earlier removals pay for it.
  if (holes < FEWEST_HOLES_TO_COMPACT || holes < getCount()) {
    return;
  }
  std::vector<Object *> listed;
  listed.reserve(static_cast<size_t>(getCount()));
  first_positions = SlotTable();
  for (Object *object : items) {
    if (object == nullptr) {
      continue;
    }
    const std::uint64_t key = SlotTable::keyOfAddress(object);
    // Only the first occurrence is recorded; later ones are still copied, so `repeats` stays
    // correct unchanged.
    if (first_positions.find(key) == NO_POSITION) {
      first_positions.assign(key, static_cast<int>(listed.size()));
    }
    listed.push_back(object);
  }
  items.swap(listed);
  holes = 0;
}

} // namespace vn
