/*
 * Low-level helpers for terminal output that use no heap memory or shared buffers, only what the
 * caller passes in.
 */
#include "vantrel/platform/terminal/TerminalBytes.h"

#include <cerrno>

#include <unistd.h>

namespace vn {

void writeAllBytes(int fd, const char *bytes, std::size_t length) {
  while (length > 0) {
    const ssize_t written = write(fd, bytes, length);
    if (written < 0 && errno == EINTR) {
      continue;
    }
    // Zero also stops the loop, which would otherwise spin without progress.
    if (written <= 0) {
      return;
    }
    bytes += written;
    length -= static_cast<std::size_t>(written);
  }
}

std::size_t writeDecimal(std::uint64_t value, char *digits) {
  const std::uint64_t BASE = 10;
  std::size_t count = 0;
  // Digits come out lowest first, 305 as 5, 0, 3, and are then reversed; testing last lets 0 write
  // one digit. No terminating null is added.
  do {
    digits[count++] = static_cast<char>('0' + value % BASE);
    value /= BASE;
  } while (value > 0);
  for (std::size_t low = 0, high = count - 1; low < high; low++, high--) {
    const char swapped = digits[low];
    digits[low] = digits[high];
    digits[high] = swapped;
  }
  return count;
}

bool isControlCharacter(std::uint32_t code_point) {
  const std::uint32_t FIRST_PRINTABLE = 0x20;
  const std::uint32_t DELETE = 0x7F;
  const std::uint32_t FIRST_AFTER_C1 = 0xA0;
  return code_point < FIRST_PRINTABLE || (code_point >= DELETE && code_point < FIRST_AFTER_C1);
}

} // namespace vn
