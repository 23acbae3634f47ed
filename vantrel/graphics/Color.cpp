/*
 * Converts between the colour forms found in files and the RGB values that are drawn. Names become
 * a Color by their place in a table, and a Color becomes RGB through a second table in the same
 * order. Hex text is parsed straight to RGB, and rgbFromText() accepts either form.
 */
#include "vantrel/graphics/Color.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace vn {

namespace {
// Indexed by Color as well, so its order has to follow the enum.
const char *const COLOR_NAMES[] = {"black", "red",     "green", "yellow",
                                   "blue",  "magenta", "cyan",  "white"};

// Indexed by Color.
const Rgb SCREEN_COLORS[] = {
    {0, 0, 0},     {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
    {0, 0, 255},   {255, 0, 255}, {0, 255, 255}, {255, 255, 255},
};

const char HEX_MARK = '#';
const std::string::size_type HEX_DIGITS = 6;
const int HEX_BASE = 16;
const int BITS_PER_CHANNEL = 8;
const unsigned long CHANNEL_MASK = 0xFF;
} // namespace

bool colorFromName(const std::string &name, Color &color) {
  for (int value = BLACK; value <= WHITE; value++) {
    if (name == COLOR_NAMES[value]) {
      color = static_cast<Color>(value);
      return true;
    }
  }
  return false;
}

std::string colorName(Color color) {
  return isSupportedColor(color) ? COLOR_NAMES[color] : "";
}

// Compared as an int: colours come from files and may hold any value.
bool isSupportedColor(Color color) {
  const int value = static_cast<int>(color);
  return value >= BLACK && value <= WHITE;
}

Rgb screenColor(Color color) {
  return isSupportedColor(color) ? SCREEN_COLORS[color] : SCREEN_COLORS[BLACK];
}

bool rgbFromHex(const std::string &text, Rgb &rgb) {
  if (text.size() != HEX_DIGITS + 1 || text[0] != HEX_MARK) {
    return false;
  }
  for (std::string::size_type i = 1; i < text.size(); i++) {
    // Each digit is checked because strtoul alone would accept a sign or leading spaces and stop
    // quietly at a bad character.
    if (std::isxdigit(static_cast<unsigned char>(text[i])) == 0) {
      return false;
    }
  }
  const unsigned long value = std::strtoul(text.c_str() + 1, nullptr, HEX_BASE);
  // For "#FF8000" the value is 0xFF8000: shifting by 16 gives 255, shifting by 8 and masking gives
  // 128, and the low byte is 0.
  rgb.red = static_cast<std::uint8_t>((value >> (2 * BITS_PER_CHANNEL)) & CHANNEL_MASK);
  rgb.green = static_cast<std::uint8_t>((value >> BITS_PER_CHANNEL) & CHANNEL_MASK);
  rgb.blue = static_cast<std::uint8_t>(value & CHANNEL_MASK);
  return true;
}

bool rgbFromText(const std::string &text, Rgb &rgb) {
  Color color;
  if (colorFromName(text, color)) {
    rgb = screenColor(color);
    return true;
  }
  return rgbFromHex(text, rgb);
}

std::string hexText(Rgb rgb) {
  // sizeof counts the terminating null, so the buffer has exactly the 8 bytes needed.
  char text[sizeof "#rrggbb"];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", rgb.red, rgb.green, rgb.blue);
  return text;
}

} // namespace vn
