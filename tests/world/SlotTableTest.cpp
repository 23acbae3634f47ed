#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <utility>

#include "vantrel/world/BucketGrid.h"
#include "vantrel/world/SlotTable.h"

namespace vn {
namespace {

const int OPERATIONS = 20000;

// Few enough keys that they are often stored, erased and stored again, with
// neighbours that share a group of places.
const int KEYS = 700;

TEST(SlotTableTest, KeepsWhatAMapKeepsThroughRandomStoresAndErasures) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> key_number(0, KEYS - 1);
  SlotTable table;
  std::map<std::uint64_t, int> expected;
  for (int i = 0; i < OPERATIONS; i++) {
    // Spread keys far apart as well as side by side.
    const auto key = static_cast<std::uint64_t>(key_number(random)) * (i % 3 == 0 ? 1 : 4099);
    if (random() % 3 == 0) {
      table.erase(key);
      expected.erase(key);
    } else {
      table.assign(key, i);
      expected[key] = i;
    }
    ASSERT_EQ(expected.size(), table.size()) << "after operation " << i;
  }
  std::map<std::uint64_t, int> visited;
  table.forEach([&visited](std::uint64_t key, int slot) { visited[key] = slot; });
  EXPECT_EQ(expected, visited);
  for (int number = 0; number < KEYS; number++) {
    const auto key = static_cast<std::uint64_t>(number);
    const auto found = expected.find(key);
    EXPECT_EQ(found == expected.end() ? SlotTable::NO_SLOT : found->second, table.find(key));
  }
}

TEST(BucketGridTest, KeepsEveryBucketWhereverObjectsStray) {
  std::mt19937 random(11);
  // Mostly close together, now and then far away or at negative places.
  std::uniform_int_distribution<std::int64_t> near(-40, 200);
  std::uniform_int_distribution<std::int64_t> far(-(std::int64_t{1} << 28), std::int64_t{1} << 28);
  BucketGrid grid;
  std::map<std::pair<std::int64_t, std::int64_t>, int> expected;
  for (int i = 0; i < OPERATIONS; i++) {
    const bool stray = random() % 50 == 0;
    const std::int64_t column = stray ? far(random) : near(random);
    const std::int64_t row = stray ? far(random) : near(random);
    const int slot = random() % 4 == 0 ? BucketGrid::NO_SLOT : i;
    grid.setHead(column, row, slot);
    if (slot == BucketGrid::NO_SLOT) {
      expected.erase({column, row});
    } else {
      expected[{column, row}] = slot;
    }
  }
  for (const auto &[bucket, slot] : expected) {
    ASSERT_EQ(slot, grid.head(bucket.first, bucket.second))
        << "bucket " << bucket.first << ", " << bucket.second;
  }
  EXPECT_EQ(BucketGrid::NO_SLOT, grid.head(-39, 201));
}

} // namespace
} // namespace vn
