#ifndef VN_TERMINAL_BYTES_H
#define VN_TERMINAL_BYTES_H

#include <cstddef>
#include <cstdint>

namespace vn {

/// Writes all `length` bytes to `fd`, again after an interruption; stops at
/// an error (a terminal gone). Async-signal-safe.
void writeAllBytes(int fd, const char *bytes, std::size_t length);

/// Writes `value` in decimal digits at `digits` (room for 20 of them is
/// enough) and returns how many it wrote. Async-signal-safe.
std::size_t writeDecimal(std::uint64_t value, char *digits);

/// Whether `code_point` is a control character (C0, DEL or C1), which a
/// terminal takes as a command rather than showing it.
bool isControlCharacter(std::uint32_t code_point);

} // namespace vn

#endif
