#ifndef VN_OBJECT_LIST_ITERATOR_H
#define VN_OBJECT_LIST_ITERATOR_H

#include "vantrel/world/ObjectList.h"

namespace vn {

/// Walks a list, reading its count afresh at every step: a pointer appended
/// during the walk is reached, and removing the current pointer makes the walk
/// skip the next one. Walk a copy of any list that may change meanwhile.
///
///     for (ObjectListIterator it(&list); !it.isDone(); it.next()) {
///       Object *object = it.currentObject();
///     }
class ObjectListIterator {
public:
  /// Starts at the first pointer of `list`, which must outlive the iterator.
  explicit ObjectListIterator(const ObjectList *list);

  /// The same list at the same place.
  ObjectListIterator(const ObjectListIterator &other) = default;

  /// Takes the other iterator's list and rewinds.
  ObjectListIterator &operator=(const ObjectListIterator &other);

  /// Back to the first pointer.
  void first();

  /// On to the next pointer; never past the end.
  void next();

  /// Every pointer has been visited.
  bool isDone() const;

  /// Null when done.
  Object *currentObject() const;

private:
  int index;
  const ObjectList *list;
};

} // namespace vn

#endif
