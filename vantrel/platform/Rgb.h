#ifndef VN_PLATFORM_RGB_H
#define VN_PLATFORM_RGB_H

#include <cstdint>

namespace vn {

/// A colour as the screen shows it, eight bits a channel.
struct Rgb {
  /// The channels, 0 to 255.
  ///@{
  std::uint8_t red;
  std::uint8_t green;
  std::uint8_t blue;
  ///@}
};

/// Whether two colours are the same on the screen.
///@{
inline bool operator==(Rgb left, Rgb right) {
  return left.red == right.red && left.green == right.green && left.blue == right.blue;
}

inline bool operator!=(Rgb left, Rgb right) {
  return !(left == right);
}
///@}

} // namespace vn

#endif
