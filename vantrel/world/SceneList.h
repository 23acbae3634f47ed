#ifndef VN_SCENE_LIST_H
#define VN_SCENE_LIST_H

#include <cstdint>
#include <vector>

#include "vantrel/world/ObjectList.h"
#include "vantrel/world/SlotTable.h"

namespace vn {

class Object;

/// One of the scene graph's lists: objects in the order they entered, with
/// constant-time entry at the end and removal from anywhere, so that a world
/// of many objects can delete, deactivate or change many of them in a step.
/// It behaves as an ObjectList does: an object entered twice is listed twice,
/// and removal takes its first occurrence.
class SceneList {
public:
  /// Appends; -1 for null or when the list cannot grow.
  int insert(Object *object);

  /// Removes the first occurrence, keeping the others in order; -1 when absent.
  int remove(const Object *object);

  /// Whether the object is listed.
  bool contains(const Object *object) const;

  /// How many objects the list holds.
  int getCount() const;

  /// The objects in list order.
  ObjectList objects() const;

private:
  /// The position of the object's next occurrence after `position`, if any.
  int nextOccurrence(const Object *object, int position) const;

  /// Closes the holes removals left, once they outnumber the objects.
  void compactIfSparse();

  /// Listed objects, and null where one was removed.
  std::vector<Object *> items;
  /// Each listed object's first position in `items`.
  SlotTable first_positions;
  int holes = 0;
  /// Occurrences beyond the first of any object.
  int repeats = 0;
};

} // namespace vn

#endif
