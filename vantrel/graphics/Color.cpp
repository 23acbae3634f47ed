#include "vantrel/graphics/Color.h"

namespace vn {

namespace {
const char *const COLOR_NAMES[] = {"black", "red",     "green", "yellow",
                                   "blue",  "magenta", "cyan",  "white"};
}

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
  int value = static_cast<int>(color);
  return value >= BLACK && value <= WHITE ? COLOR_NAMES[value] : "";
}

} // namespace vn
