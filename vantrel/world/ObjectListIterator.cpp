/*
 * Walks an ObjectList by index rather than by slot pointer, so a realloc during growth leaves the
 * walk valid.
 */
#include "vantrel/world/ObjectListIterator.h"

namespace vn {

ObjectListIterator::ObjectListIterator(const ObjectList *list) : index(0), list(list) {}

ObjectListIterator &ObjectListIterator::operator=(const ObjectListIterator &other) {
  if (this != &other) {
    list = other.list;
    first();
  }
  return *this;
}

void ObjectListIterator::first() {
  index = 0;
}

void ObjectListIterator::next() {
  if (index < list->count) {
    index++;
  }
}

bool ObjectListIterator::isDone() const {
  return index >= list->count;
}

Object *ObjectListIterator::currentObject() const {
  // The bounds test runs first, so an empty list's slots are never read.
  return isDone() ? nullptr : list->items[index];
}

} // namespace vn
