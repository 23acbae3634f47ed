#ifndef VN_PLATFORM_LOG_ECHO_H
#define VN_PLATFORM_LOG_ECHO_H

namespace vn {

/// Shows one line of the log, as written to its file, where the machine keeps
/// its own console: nowhere on the desktop, where the file is at hand; the
/// browser's console on a page, whose files live only in its memory.
void echoLogLine(const char *line);

} // namespace vn

#endif
