/*
 * Sends each line it is given to the browser's console.
 */
#include "vantrel/platform/LogEcho.h"

#include <emscripten/console.h>

namespace vn {

void echoLogLine(const char *line) {
  emscripten_console_log(line);
}

} // namespace vn
