#ifndef VN_COLOR_H
#define VN_COLOR_H

#include <string>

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

} // namespace vn

#endif
