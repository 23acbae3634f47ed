#include "vantrel/platform/LogEcho.h"

namespace vn {

void echoLogLine(const char *) {}

} // namespace vn
