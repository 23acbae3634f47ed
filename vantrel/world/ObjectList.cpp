/*
 * Keeps object pointers in insertion order in one malloc'd array, with count slots in use out of
 * capacity. insert() grows the array when the two are equal, and remove() closes the gap it makes.
 * copyFrom() and takeFrom() overwrite items without freeing it, so the assignment operators free
 * the old array first.
 */
#include "vantrel/world/ObjectList.h"

#include <cstdlib>
#include <cstring>

namespace vn {

namespace {
// The slots live on the C heap so that a full list can grow in place with realloc.
Object **allocateSlots(int capacity) {
  return static_cast<Object **>(std::malloc(sizeof(Object *) * static_cast<size_t>(capacity)));
}
} // namespace

ObjectList::ObjectList() : count(0), capacity(1), items(allocateSlots(1)) {
  if (items == nullptr) {
    capacity = 0;
  }
}

ObjectList::ObjectList(const ObjectList &other) : count(0), capacity(0), items(nullptr) {
  copyFrom(other);
}

ObjectList &ObjectList::operator=(const ObjectList &other) {
  if (this != &other) {
    std::free(items);
    items = nullptr;
    copyFrom(other);
  }
  return *this;
}

ObjectList::ObjectList(ObjectList &&other) noexcept : count(0), capacity(0), items(nullptr) {
  takeFrom(other);
}

ObjectList &ObjectList::operator=(ObjectList &&other) noexcept {
  if (this != &other) {
    std::free(items);
    takeFrom(other);
  }
  return *this;
}

ObjectList::~ObjectList() {
  std::free(items);
}

void ObjectList::copyFrom(const ObjectList &other) {
  items = other.capacity > 0 ? allocateSlots(other.capacity) : nullptr;
  if (items == nullptr) {
    count = 0;
    capacity = 0;
    return;
  }
  std::memcpy(items, other.items, sizeof(Object *) * static_cast<size_t>(other.capacity));
  count = other.count;
  capacity = other.capacity;
}

void ObjectList::takeFrom(ObjectList &other) {
  items = other.items;
  count = other.count;
  capacity = other.capacity;
  // Clearing the source's pointer keeps its destructor from freeing the slots this list now holds.
  other.items = nullptr;
  other.count = 0;
  other.capacity = 0;
}

int ObjectList::insert(Object *object) {
  if (object == nullptr) {
    return -1;
  }
  if (isFull()) {
    // Capacity runs 1, 2, 4, 8. A list at 0, such as one moved from, restarts at 1, and realloc of
    // its null items then allocates.
    int new_capacity = capacity == 0 ? 1 : capacity * 2;
    void *grown = std::realloc(items, sizeof(Object *) * static_cast<size_t>(new_capacity));
    // A failed realloc leaves the old array allocated, so items still holds it and the list is
    // unchanged.
    if (grown == nullptr) {
      return -1;
    }
    items = static_cast<Object **>(grown);
    capacity = new_capacity;
  }
  items[count++] = object;
  return 0;
}

int ObjectList::remove(Object *object) {
  for (int i = 0; i < count; i++) {
    if (items[i] == object) {
      // With 5 pointers and a match at index 1, the 3 behind it move down one slot; the ranges
      // overlap, hence memmove.
      std::memmove(&items[i], &items[i + 1], sizeof(Object *) * static_cast<size_t>(count - i - 1));
      count--;
      return 0;
    }
  }
  return -1;
}

void ObjectList::clear() {
  count = 0;
}

int ObjectList::getCount() const {
  return count;
}

bool ObjectList::isEmpty() const {
  return count == 0;
}

bool ObjectList::isFull() const {
  return count == capacity;
}

ObjectList ObjectList::operator+(ObjectList other) const {
  ObjectList big_list(*this);
  for (int i = 0; i < other.count; i++) {
    big_list.insert(other.items[i]);
  }
  return big_list;
}

ObjectList::const_iterator ObjectList::begin() const {
  return items;
}

ObjectList::const_iterator ObjectList::end() const {
  return items + count;
}

} // namespace vn
