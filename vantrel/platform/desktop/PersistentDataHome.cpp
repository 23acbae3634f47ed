#include "vantrel/platform/PersistentDataHome.h"

namespace vn {

std::string persistentDataHome() {
  // The disk keeps the data folders in the user's home.
  return "";
}

} // namespace vn
