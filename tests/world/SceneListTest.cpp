/*
 * Compares SceneList with the simpler ObjectList by applying the same random insertions and
 * removals to both and requiring equal results, counts and order. A second test spells out null,
 * absent and duplicate pointers on a small list. The pointers come from plain storage blocks and
 * must never be dereferenced.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "vantrel/world/ObjectList.h"
#include "vantrel/world/SceneList.h"

namespace vn {
namespace {

std::vector<Object *> contents(const ObjectList &list) {
  return std::vector<Object *>(list.begin(), list.end());
}

// Stand-ins for objects: only their addresses are used, spaced as objects are.
struct Slot {
  // Size equals alignment, so neighbouring slots in a vector are exactly 64 bytes apart.
  alignas(64) char bytes[64];
};

// ObjectList is the reference: the scene graph's lists used to be ObjectLists.
TEST(SceneListTest, KeepsTheOrderAndAnswersOfAnObjectListThroughRandomChanges) {
  for (unsigned int seed : {1u, 2u, 3u}) {
    // With 5 addresses duplicates pile up quickly; with 300 the entries are spread over many
    // different pointers.
    for (int population : {5, 300}) {
      std::vector<Slot> slots(static_cast<size_t>(population));
      std::mt19937 random(seed);
      std::uniform_int_distribution<int> pick(0, population - 1);
      SceneList list;
      ObjectList reference;
      // Phases of 2000 steps alternate: in the first about one step in three removes, in the
      // second about two in three. Removing an absent pointer is also tried, and both lists must
      // then report the same failure.
      for (int i = 0; i < 20000; i++) {
        auto *object = reinterpret_cast<Object *>(&slots[static_cast<size_t>(pick(random))]);
        // Removals outnumber insertions now and then, so that the list empties and compacts.
        const bool removing = (i / 2000) % 2 == 0 ? random() % 3 == 0 : random() % 3 != 0;
        if (removing) {
          ASSERT_EQ(reference.remove(object), list.remove(object))
              << "seed " << seed << " step " << i;
        } else {
          ASSERT_EQ(reference.insert(object), list.insert(object));
        }
        ASSERT_EQ(reference.getCount(), list.getCount()) << "seed " << seed << " step " << i;
        // Comparing whole lists is slow, so it is done at intervals only. 97 does not divide the
        // phase length, so the checks fall at varying points of the phases.
        if (i % 97 == 0) {
          ASSERT_EQ(contents(reference), contents(list.objects()))
              << "seed " << seed << " step " << i;
        }
      }
      // The last step, 19999, is not a multiple of 97, so the final state needs its own check.
      EXPECT_EQ(contents(reference), contents(list.objects()));
    }
  }
}

TEST(SceneListTest, RefusesNullAndKnowsWhatItHolds) {
  Slot a;
  Slot b;
  auto *first = reinterpret_cast<Object *>(&a);
  auto *second = reinterpret_cast<Object *>(&b);
  SceneList list;
  EXPECT_EQ(list.insert(nullptr), -1);
  EXPECT_EQ(list.remove(first), -1);
  list.insert(first);
  list.insert(second);
  list.insert(first);
  EXPECT_TRUE(list.contains(first));
  // The list is first, second, first. The earlier occurrence goes, which leaves second, first.
  list.remove(first);
  EXPECT_TRUE(list.contains(first)) << "its second occurrence is still listed";
  EXPECT_EQ(contents(list.objects()), (std::vector<Object *>{second, first}));
  list.remove(first);
  EXPECT_FALSE(list.contains(first));
  EXPECT_EQ(list.getCount(), 1);
}

} // namespace
} // namespace vn
