#ifndef VN_OBJECT_LIST_H
#define VN_OBJECT_LIST_H

namespace vn {

class Object;

/// An ordered, growable list of object pointers. Lists never own objects; each
/// copy owns its own slots, so a caller may change the world while walking one.
class ObjectList {
public:
  ObjectList();
  ObjectList(const ObjectList &other);
  ObjectList &operator=(const ObjectList &other);
  /// Takes the other list's slots, leaving it empty and usable.
  ObjectList(ObjectList &&other) noexcept;
  ObjectList &operator=(ObjectList &&other) noexcept;
  ~ObjectList();

  /// Appends; -1 for null or when the list cannot grow.
  int insert(Object *object);

  /// Removes the first occurrence; -1 when absent.
  int remove(Object *object);

  void clear();
  int getCount() const;
  bool isEmpty() const;
  bool isFull() const;

  /// This list followed by every pointer of `other`.
  ObjectList operator+(ObjectList other) const;

  /// Walks the list in order with a range-based for loop; valid until the list changes.
  using const_iterator = Object *const *;
  const_iterator begin() const;
  const_iterator end() const;

private:
  friend class ObjectListIterator;

  void copyFrom(const ObjectList &other);
  void takeFrom(ObjectList &other);

  int count;
  int capacity;
  Object **items;
};

} // namespace vn

#endif
