/*
 * Tests the random generator for exact repeatability and for fair spread. Sequences are compared
 * number by number, while distributions are judged by counting many draws against the expected
 * share. Every generator has a fixed seed, so a statistical check gives the same result on each
 * run and does not fail by chance now and then.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "support/TestLog.h"
#include "support/TestRunDir.h"
#include "vantrel/grid/Random.h"

namespace vn {
namespace {

// Enough draws that the margin of 0.01 used for shares is about five standard deviations or more:
// for a share of 1/3 the deviation is near 0.0019.
const int DRAWS = 60000;

// Takes the generator by value, so the caller's own one does not advance.
std::vector<std::uint32_t> firstDraws(Random random, int count) {
  std::vector<std::uint32_t> draws;
  for (int i = 0; i < count; i++) {
    draws.push_back(random.next());
  }
  return draws;
}

TEST(RandomTest, DrawsThePublishedPcg32Sequence) {
  // The reference implementation's demonstration: seed 42 in stream 54.
  EXPECT_EQ(firstDraws(Random(42, 54), 6),
            (std::vector<std::uint32_t>{0xa15c02b7, 0x7b47f409, 0xba1d3330, 0x83d2f293, 0xbfa4784b,
                                        0xcbed606e}));
}

TEST(RandomTest, TheSameSeedAndStreamGiveTheSameSequence) {
  Random random(7);
  const std::vector<std::uint32_t> first = firstDraws(random, 20);
  EXPECT_EQ(firstDraws(Random(7), 20), first);
  // Moves on from the seeded state, so that the copy has to carry over a position in mid-sequence
  // and not just the seed.
  for (int i = 0; i < 5; i++) {
    random.next();
  }
  Random copy = random;
  EXPECT_EQ(firstDraws(copy, 20), firstDraws(random, 20)) << "a copy draws what its original does";
  random.seed(7);
  EXPECT_EQ(firstDraws(random, 20), first) << "seeding again starts over";
  EXPECT_NE(firstDraws(Random(8), 20), first);
  EXPECT_NE(firstDraws(Random(7, 1), 20), first) << "another stream";
}

TEST(RandomTest, BelowIsUnbiasedWhereAModuloWouldNotBe) {
  // With a bound of 3 * 2^30, 2^32 mod bound = 2^30: the remainder of a
  // plain modulo would give the lowest third of the range half the draws.
  Random random(1);
  const std::uint32_t bound = 0xC0000000U;
  int in_lowest_third = 0;
  for (int i = 0; i < DRAWS; i++) {
    const std::uint32_t value = random.below(bound);
    ASSERT_LT(value, bound);
    // A third of the bound is 2^30. A fair draw lands below it one time in three, a plain modulo
    // one time in two, far outside the margin of 0.01.
    in_lowest_third += value < bound / 3 ? 1 : 0;
  }
  EXPECT_NEAR(in_lowest_third / static_cast<double>(DRAWS), 1.0 / 3, 0.01);
  EXPECT_EQ(random.below(0), 0U);
  EXPECT_EQ(random.below(1), 0U);
}

TEST(RandomTest, RangeGivesEveryValueOfItsBoundsEquallyOften) {
  struct Case {
    int low, high;
  };
  // Covers bounds given in reverse, a range across zero and a range of a single value.
  for (const Case c : {Case{1, 6}, Case{6, 1}, Case{-3, 3}, Case{5, 5}}) {
    Random random(3);
    std::map<int, int> counts;
    for (int i = 0; i < DRAWS; i++) {
      counts[random.range(c.low, c.high)]++;
    }
    const int low = std::min(c.low, c.high);
    const int high = std::max(c.low, c.high);
    // The right number of distinct values, together with the right least and greatest key of the
    // sorted map, proves that no value is missing or out of range.
    ASSERT_EQ(counts.size(), static_cast<std::size_t>(high - low + 1)) << c.low << ".." << c.high;
    EXPECT_EQ(counts.begin()->first, low);
    EXPECT_EQ(counts.rbegin()->first, high);
    const double expected = DRAWS / static_cast<double>(counts.size());
    for (const auto &[value, count] : counts) {
      // Five times the square root of the expected count: for 1 to 6 that is 10000 give or take
      // 500.
      EXPECT_NEAR(count, expected, 5 * std::sqrt(expected)) << value;
    }
  }
}

TEST(RandomTest, RangeReachesBothEndsOfTheWholeIntRange) {
  Random random(4);
  bool negative = false;
  bool positive = false;
  for (int i = 0; i < 100; i++) {
    // This range holds 2^32 values, one more than a 32-bit count can express, so a width computed
    // in 32 bits would wrap to 0.
    const int value = random.range(INT_MIN, INT_MAX);
    negative = negative || value < 0;
    positive = positive || value > 0;
  }
  EXPECT_TRUE(negative && positive);
  EXPECT_EQ(random.range(INT_MAX, INT_MAX), INT_MAX);
  EXPECT_EQ(random.range(INT_MIN, INT_MIN), INT_MIN);
}

TEST(RandomTest, RealsStayInTheirRangeAndSpreadEvenly) {
  Random random(5);
  double sum = 0;
  int below_a_tenth = 0;
  for (int i = 0; i < DRAWS; i++) {
    const double value = random.real();
    ASSERT_GE(value, 0.0);
    ASSERT_LT(value, 1.0);
    sum += value;
    // The mean alone would also accept values crowded around 0.5; the share below a tenth shows
    // that they spread.
    below_a_tenth += value < 0.1 ? 1 : 0;
  }
  EXPECT_NEAR(sum / DRAWS, 0.5, 0.01);
  EXPECT_NEAR(below_a_tenth / static_cast<double>(DRAWS), 0.1, 0.01);
  for (int i = 0; i < 1000; i++) {
    const double value = random.real(-2.5, 2.5);
    ASSERT_GE(value, -2.5);
    ASSERT_LT(value, 2.5);
  }
  // So far apart that rounding alone could reach the upper end.
  for (int i = 0; i < 1000; i++) {
    ASSERT_LT(random.real(1.0, 1e300), 1e300);
  }
}

TEST(RandomTest, ChoosesByWeightAndNeverAWeightOfZero) {
  Random random(6);
  const std::vector<double> weights = {1, 0, 3, 0.5};
  std::vector<int> counts(weights.size(), 0);
  for (int i = 0; i < DRAWS; i++) {
    const int chosen = random.choose(weights);
    // A refusal returns -1, which must not be used as an index.
    ASSERT_GE(chosen, 0);
    counts[chosen]++;
  }
  EXPECT_EQ(counts[1], 0);
  // The weights add up to 4.5, so the shares are about 0.222, 0.667 and 0.111.
  EXPECT_NEAR(counts[0] / static_cast<double>(DRAWS), 1 / 4.5, 0.01);
  EXPECT_NEAR(counts[2] / static_cast<double>(DRAWS), 3 / 4.5, 0.01);
  EXPECT_NEAR(counts[3] / static_cast<double>(DRAWS), 0.5 / 4.5, 0.01);
  EXPECT_EQ(random.choose({0, 0, 2}), 2);
}

TEST(RandomTest, RefusesWeightsThatChooseNothing) {
  test::TestRunDir run_dir;
  ASSERT_EQ(test::startLog(test::LogPrefix::HIDDEN), 0);
  struct Case {
    std::vector<double> weights;
    const char *line;
  };
  // In the last case each weight is finite, but their sum of 2e308 exceeds what a double can hold.
  const Case cases[] = {
      {{}, "Random::choose(): refused: no weight is above 0"},
      {{0, 0}, "Random::choose(): refused: no weight is above 0"},
      {{1, -1}, "Random::choose(): refused: a weight is negative or not a finite number"},
      {{1, NAN}, "Random::choose(): refused: a weight is negative or not a finite number"},
      {{INFINITY}, "Random::choose(): refused: a weight is negative or not a finite number"},
      {{1e308, 1e308}, "Random::choose(): refused: the weights' sum is beyond the largest number"},
  };
  Random random(1);
  for (const Case &c : cases) {
    EXPECT_EQ(random.choose(c.weights), -1) << c.line;
  }
  test::stopLog();
  const std::vector<std::string> lines = test::logLines();
  // Asserted before the loop, which uses the same index for both lists.
  ASSERT_EQ(lines.size(), std::size(cases));
  for (std::size_t i = 0; i < lines.size(); i++) {
    EXPECT_EQ(lines[i], cases[i].line);
  }
}

TEST(RandomTest, ShuffleGivesEveryOrderEquallyOften) {
  Random random(9);
  std::map<std::string, int> orders;
  for (int i = 0; i < DRAWS; i++) {
    std::string letters = "abc";
    random.shuffle(letters);
    orders[letters]++;
  }
  ASSERT_EQ(orders.size(), 6U);
  for (const auto &[order, count] : orders) {
    // Six orders at 10000 each, give or take 500. Swapping each place with any of the three would
    // give 27 equally likely runs, which cannot split evenly over six orders: about 8889 for some
    // and 11111 for others.
    EXPECT_NEAR(count, DRAWS / 6.0, 5 * std::sqrt(DRAWS / 6.0)) << order;
  }
  std::vector<int> many(1000);
  for (int i = 0; i < 1000; i++) {
    many[i] = i;
  }
  std::vector<int> shuffled = many;
  random.shuffle(shuffled);
  EXPECT_NE(shuffled, many);
  // Sorting back to the original shows that no item was lost or doubled.
  std::sort(shuffled.begin(), shuffled.end());
  EXPECT_EQ(shuffled, many) << "the same items";
  std::vector<int> none;
  random.shuffle(none);
  EXPECT_TRUE(none.empty());
}

} // namespace
} // namespace vn
