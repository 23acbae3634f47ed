/*
 * Checks colour conversions by table and by round trip: names and hex go through rgbFromText, hex
 * alone through rgbFromHex, and what hexText writes must read back unchanged.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "vantrel/graphics/Color.h"

namespace vn {
namespace {

TEST(ColorTest, ReadsNamesAndHexAsFilesWriteThem) {
  struct Case {
    const char *text;
    // Empty when rgbFromText must refuse the text. is_hex is kept apart because a name such as
    // "red" passes rgbFromText but not rgbFromHex.
    std::optional<Rgb> from_text;
    bool is_hex;
  };
  const Case cases[] = {
      {"red", Rgb{255, 0, 0}, false},
      {"white", Rgb{255, 255, 255}, false},
      {"#ff8800", Rgb{255, 136, 0}, true},
      {"#FF8800", Rgb{255, 136, 0}, true},
      {"#000000", Rgb{0, 0, 0}, true},
      {"Red", std::nullopt, false},
      {"default", std::nullopt, false},
      {"#ff880", std::nullopt, false},
      {"#ff88000", std::nullopt, false},
      {"ff8800", std::nullopt, false},
      {"#ff88g0", std::nullopt, false},
      {"#-f8800", std::nullopt, false},
      {"# f8800", std::nullopt, false},
      {"", std::nullopt, false},
  };
  for (const Case &c : cases) {
    // No case expects this colour, so a refused text that still wrote to rgb would show.
    const Rgb untouched{1, 2, 3};
    Rgb rgb = untouched;
    EXPECT_EQ(rgbFromText(c.text, rgb), c.from_text.has_value()) << c.text;
    EXPECT_EQ(rgb, c.from_text.value_or(untouched)) << c.text;
    rgb = untouched;
    EXPECT_EQ(rgbFromHex(c.text, rgb), c.is_hex) << c.text;
  }
}

TEST(ColorTest, HexTextReadsBackAndNamedColorsKeepTheirScreenValues) {
  // The last colour needs zero padding: without it, 1, 2, 254 would give "#12fe", too short to
  // read back.
  for (const Rgb rgb : {Rgb{0, 0, 0}, Rgb{255, 136, 0}, Rgb{1, 2, 254}}) {
    Rgb read{};
    ASSERT_TRUE(rgbFromHex(hexText(rgb), read)) << hexText(rgb);
    EXPECT_EQ(read, rgb);
  }
  EXPECT_EQ(hexText(Rgb{255, 136, 0}), "#ff8800");
  EXPECT_EQ(screenColor(YELLOW), (Rgb{255, 255, 0}));
  EXPECT_EQ(screenColor(static_cast<Color>(8)), (Rgb{0, 0, 0}));
  EXPECT_FALSE(isSupportedColor(static_cast<Color>(-1)));
}

} // namespace
} // namespace vn
