#ifndef VN_COLOR_H
#define VN_COLOR_H

#include <string>

#include "vantrel/platform/Rgb.h"

namespace vn {

/// The engine's colours. Configuration and sprite files name them "black" to
/// "white" in this order.
enum Color : int {
  BLACK = 0,
  RED,
  GREEN,
  YELLOW,
  BLUE,
  MAGENTA,
  CYAN,
  WHITE,
};

/// The colour of sprites and view objects that name none.
const Color DEFAULT_COLOR = WHITE;

/// Sets `color` from one of the names "black" to "white" (exact, lower case).
/// Returns false and leaves `color` alone for any other name.
bool colorFromName(const std::string &name, Color &color);

/// The name files use for `color`; "" for a value outside the eight colours.
std::string colorName(Color color);

/// Whether `color` is one of the eight; files and callers may hold any int.
bool isSupportedColor(Color color);

/// How the screen shows one of the eight colours; black for any other value.
Rgb screenColor(Color color);

/// Sets `rgb` from "#rrggbb", hex digits of either case. Returns false and
/// leaves `rgb` alone for any other text.
bool rgbFromHex(const std::string &text, Rgb &rgb);

/// Sets `rgb` from a colour as files write it: one of the eight names, or
/// "#rrggbb". Returns false and leaves `rgb` alone for any other text.
bool rgbFromText(const std::string &text, Rgb &rgb);

/// "#rrggbb" in lower case, the form rgbFromHex reads.
std::string hexText(Rgb rgb);

} // namespace vn

#endif
