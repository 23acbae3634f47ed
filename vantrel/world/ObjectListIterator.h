#ifndef VN_OBJECT_LIST_ITERATOR_H
#define VN_OBJECT_LIST_ITERATOR_H

#include "vantrel/world/ObjectList.h"

namespace vn {

/// Walks a list, reading its count afresh at every step.
class ObjectListIterator {
public:
  explicit ObjectListIterator(const ObjectList *list);
  ObjectListIterator(const ObjectListIterator &other) = default;

  /// Takes the other iterator's list and rewinds.
  ObjectListIterator &operator=(const ObjectListIterator &other);

  void first();
  void next();
  bool isDone() const;

  /// Null when done.
  Object *currentObject() const;

private:
  int index;
  const ObjectList *list;
};

} // namespace vn

#endif
