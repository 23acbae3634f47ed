/*
 * Exercises the growable list of object pointers: growth by doubling, insertion, removal, copying,
 * moving, concatenation and walking. listOf fills a list from a vector and contents reads it back
 * through ObjectListIterator, so the state of a whole list can be compared with one vector. The
 * fixture's objects serve as distinct addresses, and duplicates of the same address are legal
 * entries. The iterator tests also change a list while it is being walked, which pins down that
 * the iterator holds a position rather than a copy.
 */
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "vantrel/world/Object.h"
#include "vantrel/world/ObjectList.h"
#include "vantrel/world/ObjectListIterator.h"

namespace vn {
namespace {

/// Lists only hold pointers; real objects outside any started world will do.
class ObjectListTest : public testing::Test {
protected:
  // Members of the fixture, so they outlive the lists local to each test body.
  Object a, b, c, d;
};

// Goes through ObjectListIterator rather than begin and end, which lets the range-for test below
// compare two separate ways of walking.
std::vector<Object *> contents(const ObjectList &list) {
  std::vector<Object *> pointers;
  for (ObjectListIterator it(&list); !it.isDone(); it.next()) {
    pointers.push_back(it.currentObject());
  }
  return pointers;
}

// Capacity follows from the number of pointers: three leave a list with 3 of 4 slots used. The
// results of insert are not checked, so a null in the input would simply be missing from the list.
ObjectList listOf(const std::vector<Object *> &pointers) {
  ObjectList list;
  for (Object *object : pointers) {
    list.insert(object);
  }
  return list;
}

TEST_F(ObjectListTest, CapacityDoublesFromOneAsAFullListGrows) {
  // A list is full exactly when its count reaches a power of two: 1, 2, 4, 8.
  const std::vector<bool> full_after_inserts = {false, true,  true,  false, true,
                                                false, false, false, true};
  ObjectList list;
  // The check comes before the insertion, so entry 0 describes the empty list and entry 8 a list
  // of eight. The last insertion is the ninth pointer and has to grow a full list.
  for (std::size_t inserted = 0; inserted < full_after_inserts.size(); inserted++) {
    EXPECT_EQ(list.isFull(), full_after_inserts[inserted]) << inserted << " inserted";
    EXPECT_EQ(list.getCount(), static_cast<int>(inserted));
    ASSERT_EQ(list.insert(&a), 0);
  }
}

TEST_F(ObjectListTest, ClearKeepsTheSlots) {
  ObjectList list = listOf({&a, &b, &c, &d, &a, &b, &c, &d});
  ASSERT_TRUE(list.isFull());
  list.clear();
  EXPECT_TRUE(list.isEmpty());
  // Had clear gone back to a single slot, this one insertion would fill the list again.
  list.insert(&a);
  EXPECT_FALSE(list.isFull()) << "a cleared list of capacity 8 holds 1 of 8";
}

TEST_F(ObjectListTest, NullIsRefused) {
  ObjectList list = listOf({&a});
  EXPECT_EQ(list.insert(nullptr), -1);
  EXPECT_EQ(contents(list), (std::vector<Object *>{&a}));
}

TEST_F(ObjectListTest, RemoveTakesTheFirstOccurrenceAndKeepsTheOrder) {
  struct Case {
    std::vector<Object *> before;
    Object *removed;
    int result;
    std::vector<Object *> after;
  };
  // The second case tells the rule apart from its alternatives: taking the last occurrence, or
  // moving the last pointer into the gap, would leave a, b instead of b, a.
  const std::vector<Case> cases = {
      {{&a, &b, &c}, &b, 0, {&a, &c}},
      {{&a, &b, &a}, &a, 0, {&b, &a}},
      {{&a, &b, &c}, &c, 0, {&a, &b}},
      {{&a, &b, &c}, &d, -1, {&a, &b, &c}},
      {{}, &a, -1, {}},
  };
  for (const Case &test : cases) {
    ObjectList list = listOf(test.before);
    EXPECT_EQ(list.remove(test.removed), test.result);
    EXPECT_EQ(contents(list), test.after);
  }
}

TEST_F(ObjectListTest, CopiesAreIndependent) {
  ObjectList original = listOf({&a, &b, &c});
  ObjectList copy(original);
  ObjectList assigned;
  assigned = original;
  // One duplicate grows and the other shrinks, so storage shared with the original would show up
  // in its contents.
  copy.insert(&d);
  assigned.remove(&a);
  EXPECT_EQ(contents(original), (std::vector<Object *>{&a, &b, &c}));
  EXPECT_EQ(contents(copy), (std::vector<Object *>{&a, &b, &c, &d}));
  EXPECT_EQ(contents(assigned), (std::vector<Object *>{&b, &c}));

  // A copy has the capacity of its original: 3 of 4 slots, so one more fills it.
  ObjectList same_capacity(original);
  same_capacity.insert(&d);
  EXPECT_TRUE(same_capacity.isFull());

  // Going through a reference makes this a self-assignment. An operator that released its own
  // storage before copying would lose the three pointers.
  ObjectList &self = original;
  original = self;
  EXPECT_EQ(contents(original), (std::vector<Object *>{&a, &b, &c}));
}

TEST_F(ObjectListTest, AMovedFromListIsEmptyAndStillUsable) {
  ObjectList original = listOf({&a, &b});
  ObjectList moved(std::move(original));
  EXPECT_EQ(contents(moved), (std::vector<Object *>{&a, &b}));
  EXPECT_TRUE(original.isEmpty());
  EXPECT_EQ(original.insert(&c), 0);
  EXPECT_EQ(contents(original), (std::vector<Object *>{&c}));

  ObjectList assigned = listOf({&d});
  assigned = std::move(moved);
  EXPECT_EQ(contents(assigned), (std::vector<Object *>{&a, &b}));
  EXPECT_TRUE(moved.isEmpty());
}

TEST_F(ObjectListTest, RangeForWalksTheSameObjectsAsTheIterator) {
  for (const std::vector<Object *> &pointers :
       {std::vector<Object *>{}, {&a}, {&a, &b, &a, &c, &d}}) {
    ObjectList list = listOf(pointers);
    std::vector<Object *> walked;
    for (Object *object : list) {
      walked.push_back(object);
    }
    EXPECT_EQ(walked, contents(list));
  }
  ObjectList moved_from = listOf({&a});
  ObjectList taker(std::move(moved_from));
  // Equal ends are what make a range-for over a moved-from list run zero times.
  EXPECT_EQ(moved_from.begin(), moved_from.end());
}

TEST_F(ObjectListTest, PlusAppendsEveryPointerAndLeavesBothOperands) {
  ObjectList left = listOf({&a, &b});
  ObjectList right = listOf({&b, &c});
  // b is in both operands and appears twice in the sum: this is concatenation, not a union.
  EXPECT_EQ(contents(left + right), (std::vector<Object *>{&a, &b, &b, &c}));
  EXPECT_EQ(contents(left), (std::vector<Object *>{&a, &b}));
  EXPECT_EQ(contents(right), (std::vector<Object *>{&b, &c}));
  EXPECT_EQ(contents(ObjectList() + ObjectList()), std::vector<Object *>{});
}

TEST_F(ObjectListTest, IteratorOnAnEmptyListIsDoneAtOnce) {
  ObjectList list;
  ObjectListIterator it(&list);
  EXPECT_TRUE(it.isDone());
  EXPECT_EQ(it.currentObject(), nullptr);
  // Stepping an iterator that is already done has to be harmless.
  it.next();
  EXPECT_TRUE(it.isDone());
}

TEST_F(ObjectListTest, IteratorReadsTheListAsItChanges) {
  ObjectList list = listOf({&a, &b, &c});
  ObjectListIterator it(&list);

  list.insert(&d); // appended during the walk: reached
  std::vector<Object *> seen;
  // Removing a at index 0 leaves b, c, d; the step to index 1 then lands on c, and the next one on
  // d.
  for (; !it.isDone(); it.next()) {
    seen.push_back(it.currentObject());
    if (it.currentObject() == &a) {
      list.remove(&a); // b moves into the current slot and is skipped
    }
  }
  EXPECT_EQ(seen, (std::vector<Object *>{&a, &c, &d}));

  // The list is now b, c, d, so two steps from the start put the iterator on index 2.
  it.first();
  it.next();
  it.next();
  list.clear(); // shrinks below the index: the walk is done
  EXPECT_TRUE(it.isDone());
  EXPECT_EQ(it.currentObject(), nullptr);
  list.insert(&a);
  it.next(); // next never runs past the count
  it.first();
  EXPECT_EQ(it.currentObject(), &a);
}

TEST_F(ObjectListTest, AssigningAnIteratorRewindsItOnTheOtherList) {
  ObjectList first_list = listOf({&a, &b});
  ObjectList second_list = listOf({&c, &d});
  ObjectListIterator source(&second_list);
  source.next();
  ObjectListIterator target(&first_list);
  target.next();
  // The source stands on d, yet the target ends up on c: the list is taken over, the position is
  // not.
  target = source;
  EXPECT_EQ(target.currentObject(), &c);
  target.next();
  EXPECT_EQ(target.currentObject(), &d);
}

} // namespace
} // namespace vn
