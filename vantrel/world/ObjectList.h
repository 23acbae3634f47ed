#ifndef VN_OBJECT_LIST_H
#define VN_OBJECT_LIST_H

namespace vn {

class Object;

/// An ordered, growable list of object pointers. Lists never own objects; each
/// copy owns its own slots, so a caller may change the world while walking one.
class ObjectList {
public:
  ObjectList();

  /// Copies the other list's pointers into slots of its own; when memory runs
  /// out the copy is empty.
  ///@{
  ObjectList(const ObjectList &other);
  ObjectList &operator=(const ObjectList &other);
  ///@}

  /// Takes the other list's slots, leaving it empty and usable.
  ///@{
  ObjectList(ObjectList &&other) noexcept;
  ObjectList &operator=(ObjectList &&other) noexcept;
  ///@}

  ~ObjectList();

  /// Appends; -1 for null or when the list cannot grow.
  int insert(Object *object);

  /// Removes the first occurrence, keeping the others in order; -1 when absent.
  int remove(Object *object);

  /// Removes every pointer; the slots stay for reuse.
  void clear();

  /// How many pointers the list holds.
  int getCount() const;

  /// No pointers held.
  bool isEmpty() const;

  /// Every slot used: the next insert must grow the list.
  bool isFull() const;

  /// This list followed by every pointer of `other`.
  ObjectList operator+(ObjectList other) const;

  /// Walks the list in order with a range-based for loop; valid until the list changes.
  using const_iterator = Object *const *;

  /// The first pointer, and one past the last.
  ///@{
  const_iterator begin() const;
  const_iterator end() const;
  ///@}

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
