/*
 * Checks how match() reads comma-separated key:value text, and how numbers, flags and characters
 * turn into text and back. match() parses a non-empty text, keeps the result and looks the key up
 * there; an empty text skips the parse and searches the kept one. That kept parse outlives a call
 * and is shared by tests running in one process, so a test must parse its own text before it
 * expects a value.
 */
#include <climits>
#include <cmath>
#include <limits>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/TestLog.h"
#include "support/TestRunDir.h"
#include "vantrel/core/KeyValue.h"
#include "vantrel/core/LogManager.h"

namespace vn {
namespace {

TEST(KeyValueTest, LooksKeysUpInTheParsedText) {
  struct Case {
    std::string text;
    std::string key;
    std::string value;
  };
  const std::vector<Case> cases = {
      {"a:1,b:2,", "b", "2"},     {"a:1,b:2,", "a", "1"}, {"a:1,b:2,", "c", ""},
      {"a:1,b:2,", "", ""},       {"a:1,b:2", "b", "2"}, // the last item needs no comma
      {"type:a:b,", "type", "a"},                        // the value ends at a second colon
      {"k:1,k:2,", "k", "1"},                            // the first occurrence wins
      {"a:1,,b:2,", "b", "2"},                           // a run of commas yields nothing
      {",,,a:1,", "a", "1"},      {"a:,b:2,", "a", ""},  // an empty value reads as absent
      {"flag,b:2,", "flag", ""},                         // an item without a colon has no value
      {"flag,b:2,", "b", "2"},    {"A:1,", "a", ""},     // keys are case-sensitive
      {" a:1,", "a", ""},                                // and taken without trimming
      {" a: 1,", " a", " 1"},     {"a::1,", "a", "1"},   // runs of colons split as one
      {"a:1,:::,b:2,", "b", ""},                         // an item of colons only ends the parse
      {"a:1,:::,b:2,", "a", "1"}, {"x:y,", "y", ""},
  };
  for (const Case &test : cases) {
    // An empty key finds nothing, yet the call still parses the text. The next check relies on
    // that: it passes no text and must get the same answer as the combined call after it.
    EXPECT_EQ(match(test.text, ""), "") << test.text;
    EXPECT_EQ(match("", test.key), test.value) << test.text << " looking for '" << test.key << "'";
    EXPECT_EQ(match(test.text, test.key), test.value) << test.text;
  }
}

TEST(KeyValueTest, AnEmptyTextAnswersFromTheLastParse) {
  EXPECT_EQ(match("", "a"), "") << "nothing parsed yet";
  match("a:1,", "");
  EXPECT_EQ(match("", "a"), "1");
  match("b:2,", "");
  EXPECT_EQ(match("", "a"), "") << "a new text replaces the kept parse";
  EXPECT_EQ(match("", "b"), "2");
}

TEST(KeyValueTest, TextWithBinaryBytesAndLongValuesParses) {
  std::string long_value(100000, 'v');
  // The explicit length 7 counts two raw bytes, four letters and the comma. This item has no
  // colon, and the items after it must still be found.
  std::string text = std::string("\xff\x01junk,", 7) + "long:" + long_value + ",\x7f:\x80,";
  match(text, "");
  EXPECT_EQ(match("", "long"), long_value);
  EXPECT_EQ(match("", "\x7f"), "\x80");
}

TEST(KeyValueTest, TracesTheParseAtItsLevels) {
  test::TestRunDir run_dir;
  ASSERT_EQ(test::startLog(test::LogPrefix::HIDDEN), 0);
  LogManager &log = LogManager::getInstance();

  // Level 9 is too low for the trace, so the key "hidden" is missing from the expected lines.
  // Level 10 shows the call and its items; level 15 adds addresses, the finished table and the
  // comparison.
  log.setLogLevel(9);
  match("hidden:1,", "hidden");
  log.setLogLevel(10);
  match("a:1,,b,", "b");
  log.setLogLevel(15);
  match("c:3,", "c");
  test::stopLog();

  // The allocation count is the commas plus one: "a:1,,b," has three commas and gives 4, though
  // only two items come out, because the empty one gets no number.
  const std::vector<std::string> expected = {
      "match(\"a:1,,b,\", \"b\")",
      "match(): number of elements allocated is 4",
      "\titem number 0",
      "\tkey a",
      "\tval 1",
      "\titem number 1",
      "\tkey b",
      "\tval ",
      "match(): parsed.",
      "match(): Looking for match 'b' among 2 items.",
      "match(\"c:3,\", \"c\")",
      "match(): number of elements allocated is 2",
      "\titem number 0",
      "\tp_element is 'c:3' (%p)",
      "\ttoken is 'c' (%p)",
      "\tkey c",
      "\tval 3",
      "match(): parsed.",
      "\t0  c : 3",
      "match(): Looking for match 'c' among 1 items.",
      "match(): 0: c == c?",
  };
  // Addresses differ from run to run.
  std::vector<std::string> lines;
  for (const std::string &line : test::logLines()) {
    lines.push_back(std::regex_replace(line, std::regex(R"(\((0x[0-9a-f]+|\(nil\))\)$)"), "(%p)"));
  }
  EXPECT_EQ(lines, expected);
}

TEST(KeyValueTest, ValuesBecomeText) {
  EXPECT_EQ(toString(-3), "-3");
  EXPECT_EQ(toString(0), "0");
  EXPECT_EQ(toString(2147483647), "2147483647");
  struct FloatCase {
    float value;
    std::string text;
  };
  // Six significant digits are kept: 123456 fits, while 1e6 would need seven and takes the
  // exponent form.
  const std::vector<FloatCase> floats = {
      {0.25f, "0.25"}, {0.5f, "0.5"},   {1.0f, "1"},           {0.0f, "0"},
      {-1.5f, "-1.5"}, {1e6f, "1e+06"}, {123456.0f, "123456"}, {0.1f, "0.1"},
  };
  for (const FloatCase &test : floats) {
    EXPECT_EQ(toString(test.value), test.text);
  }
  EXPECT_EQ(toString(true), "true");
  EXPECT_EQ(toString(false), "false");
  EXPECT_EQ(toString('\0'), "0");
  EXPECT_EQ(toString('0'), "0");
  EXPECT_EQ(toString('x'), "x");
}

TEST(KeyValueTest, NumbersAreReadLikeAtoiAndAtofWithoutLeavingTheirType) {
  struct Row {
    const char *text;
    int whole;
    float real;
  };
  const float infinity = std::numeric_limits<float>::infinity();
  // Whole numbers out of range stop at the limit: 14294967296 gives INT_MAX, where wrapping to 32
  // bits would give 1410065408. In "11e39" the integer ends at the e, while the float exceeds its
  // largest value, about 3.4e38, and becomes infinity.
  const std::vector<Row> rows = {
      {"  -42px", -42, -42.0f},
      {"0.75", 0, 0.75f},
      {"wide", 0, 0.0f},
      {"14294967296", INT_MAX, 14294967296.0f},
      {"-99999999999", INT_MIN, -99999999999.0f},
      {"11e39", 11, infinity},
      {"-11e39", -11, -infinity},
      {"inf", 0, infinity},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(row.whole, toInt(row.text));
    EXPECT_EQ(row.real, toFloat(row.text));
  }
  // NaN compares unequal even to itself, so it cannot be a row of the table above.
  EXPECT_TRUE(std::isnan(toFloat("nan")));
}

} // namespace
} // namespace vn
