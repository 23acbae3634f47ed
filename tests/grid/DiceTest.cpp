/*
 * Checks that Dice::parse() accepts each written form with the right parts and bounds, that rolls
 * spread as dice do, and that refused texts give no value and one log line each. Each test stands
 * alone; the last one opens its own log in a run directory.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/TestLog.h"
#include "support/TestRunDir.h"
#include "vantrel/grid/Dice.h"
#include "vantrel/grid/Random.h"

namespace vn {
namespace {

TEST(DiceTest, ReadsEveryFormWithItsBounds) {
  struct Case {
    const char *text;
    int count, sides, modifier, minimum, maximum;
  };
  // The bounds follow from the parts: "2D4-3" gives 2 - 3 = -1 at least and 2 * 4 - 3 = 5 at most.
  // The largest case reaches 2000000000, still below the 2147483647 a 32-bit int can hold.
  const Case cases[] = {
      {"3d6+2", 3, 6, 2, 5, 20},
      {"1d20", 1, 20, 0, 1, 20},
      {"d8", 1, 8, 0, 1, 8},
      {"2D4-3", 2, 4, -3, -1, 5},
      {"4d1", 4, 1, 0, 4, 4},
      {"1000d1000000+1000000000", 1000, 1000000, 1000000000, 1000001000, 2000000000},
      {"1000d1000000-1000000000", 1000, 1000000, -1000000000, -999999000, 0},
      {"02d06+00", 2, 6, 0, 2, 12},
  };
  for (const Case &c : cases) {
    const std::optional<Dice> dice = Dice::parse(c.text);
    ASSERT_TRUE(dice.has_value()) << c.text;
    EXPECT_EQ(dice->getCount(), c.count) << c.text;
    EXPECT_EQ(dice->getSides(), c.sides) << c.text;
    EXPECT_EQ(dice->getModifier(), c.modifier) << c.text;
    EXPECT_EQ(dice->getMinimum(), c.minimum) << c.text;
    EXPECT_EQ(dice->getMaximum(), c.maximum) << c.text;
  }
}

TEST(DiceTest, RollsCoverEveryValueFromTheLeastToTheGreatest) {
  const std::optional<Dice> dice = Dice::parse("3d6+2");
  ASSERT_TRUE(dice.has_value());
  Random random(11);
  std::map<int, int> counts;
  const int rolls = 50000;
  for (int i = 0; i < rolls; i++) {
    counts[dice->roll(random)]++;
  }
  // The map holds only totals that were rolled, so 16 entries with ends 5 and 20 prove that none
  // between is missing. The rarest totals, 5 and 20, are expected about 231 times each in 50000
  // rolls.
  ASSERT_EQ(counts.size(), 16U);
  EXPECT_EQ(counts.begin()->first, 5);
  EXPECT_EQ(counts.rbegin()->first, 20);
  // 27 of the 216 throws of three dice sum to 10 or 11 each: the middle.
  EXPECT_NEAR(counts[12] / static_cast<double>(rolls), 27.0 / 216, 0.01);
  EXPECT_NEAR(counts[5] / static_cast<double>(rolls), 1.0 / 216, 0.003);
}

TEST(DiceTest, RefusesWhatIsNotDiceWithALogLine) {
  test::TestRunDir run_dir;
  ASSERT_EQ(test::startLog(test::LogPrefix::HIDDEN), 0);
  const std::vector<std::string> refused = {
      "",
      "3",
      "3d",
      "d",
      "0d6",
      "3d0",
      "3d6+",
      "3d6+-2",
      "3d6*2",
      " 3d6",
      "3d6 ",
      "3 d6",
      "-3d6",
      "+3d6",
      "3d-6",
      "3x6",
      "1001d6",
      "1d1000001",
      "3d6+1000000001",
      "99999999999999999999d6",
      "3d6+2+1",
      "3dd6",
      "3d6d2",
  };
  for (const std::string &text : refused) {
    EXPECT_FALSE(Dice::parse(text).has_value()) << '"' << text << '"';
  }
  test::stopLog();
  const std::vector<std::string> lines = test::logLines();
  // One line per refused text lets both lists share an index: lines[4] belongs to refused[4],
  // "0d6".
  ASSERT_EQ(lines.size(), refused.size());
  EXPECT_EQ(lines[0], "Dice::parse(): refused \"\": dice are written NdS, NdS+M or NdS-M, with N "
                      "from 1 to 1000, S from 1 to 1000000 and M up to 1000000000");
  EXPECT_NE(lines[4].find("refused \"0d6\""), std::string::npos);
}

} // namespace
} // namespace vn
