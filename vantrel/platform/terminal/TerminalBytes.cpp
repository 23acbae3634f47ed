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
    if (written <= 0) {
      return;
    }
    bytes += written;
    length -= static_cast<std::size_t>(written);
  }
}

bool isControlCharacter(std::uint32_t code_point) {
  const std::uint32_t FIRST_PRINTABLE = 0x20;
  const std::uint32_t DELETE = 0x7F;
  const std::uint32_t FIRST_AFTER_C1 = 0xA0;
  return code_point < FIRST_PRINTABLE || (code_point >= DELETE && code_point < FIRST_AFTER_C1);
}

} // namespace vn
