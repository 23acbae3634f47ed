/*
 * Checks that `writeDecimal` writes a number's digits and returns how many there are.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "vantrel/platform/terminal/TerminalBytes.h"

namespace vn {
namespace {

TEST(TerminalBytesTest, WriteDecimalWritesEveryDigitOfZeroToTheLargest) {
  const struct {
    std::uint64_t value;
    const char *digits;
  } cases[] = {{0, "0"}, {7, "7"}, {10, "10"}, {1234567, "1234567"},
               {18446744073709551615u, "18446744073709551615"}};
  for (const auto &number : cases) {
    // The largest 64-bit value has 20 digits, which leaves no room for a null, so the count gives
    // the length.
    char digits[20];
    const std::size_t count = writeDecimal(number.value, digits);
    EXPECT_EQ(number.digits, std::string(digits, count));
  }
}

} // namespace
} // namespace vn
