#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "vantrel/grid/RadixCellQueue.h"
#include "vantrel/grid/Random.h"

namespace vn {
namespace {

/// Pushes and pops as a search does: each key pushed at least the last taken,
/// some equal to it, some far above (every bit can differ), a few below it
/// (which count as equal). Checks each pop against the least key waiting.
void searchLike(RadixCellQueue &queue, Random &random, std::uint32_t start) {
  std::vector<RadixCellQueue::Entry> waiting;
  std::uint32_t last = start;
  int cell = 0;
  const auto push = [&](std::uint32_t key) {
    queue.push(key, cell);
    waiting.push_back({std::max(key, last), cell});
    cell++;
  };
  push(start);
  for (int round = 0; round < 4000 && !queue.empty(); round++) {
    const RadixCellQueue::Entry taken = queue.pop();
    const auto least =
        std::min_element(waiting.begin(), waiting.end(),
                         [](const RadixCellQueue::Entry &a, const RadixCellQueue::Entry &b) {
                           return a.key < b.key;
                         });
    ASSERT_EQ(taken.key, least->key) << "round " << round;
    const auto same =
        std::find_if(waiting.begin(), waiting.end(),
                     [&](const RadixCellQueue::Entry &e) { return e.cell == taken.cell; });
    ASSERT_NE(same, waiting.end());
    ASSERT_EQ(same->key, taken.key) << "the cell came with its own key";
    waiting.erase(same);
    last = taken.key;
    for (std::uint32_t pushes = random.below(4); pushes > 0; pushes--) {
      switch (random.below(4)) {
      case 0:
        push(last);
        break;
      case 1:
        push(last + random.below(16));
        break;
      case 2:
        push(last + random.below(UINT32_MAX - last));
        break;
      default:
        push(last - std::min<std::uint32_t>(last, random.below(3)));
      }
    }
  }
  EXPECT_EQ(queue.empty(), waiting.empty());
}

TEST(RadixCellQueueTest, TakesTheLeastKeyWaitingOnSeededSearches) {
  RadixCellQueue queue;
  for (std::uint64_t seed = 1; seed <= 6; seed++) {
    Random random(seed);
    queue.clear();
    // From 0, from the middle, and near the top of the keys.
    const std::uint32_t starts[3] = {0, 0x80000000U, UINT32_MAX - 5000};
    searchLike(queue, random, starts[seed % 3]);
  }
}

TEST(RadixCellQueueTest, TakesTheLastOfEqualKeysFirstAndStartsAgainWhenCleared) {
  RadixCellQueue queue;
  queue.push(7, 1);
  queue.push(9, 2);
  queue.push(7, 3);
  EXPECT_EQ(queue.pop().cell, 3);
  EXPECT_EQ(queue.pop().cell, 1);
  queue.clear();
  EXPECT_TRUE(queue.empty());
  queue.push(2, 4); // below the last key taken before the queue was cleared
  const RadixCellQueue::Entry entry = queue.pop();
  EXPECT_EQ(entry.cell, 4);
  EXPECT_EQ(entry.key, 2U);
  EXPECT_TRUE(queue.empty());
}

} // namespace
} // namespace vn
