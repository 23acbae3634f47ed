#include "vantrel/platform/PersistentDataHome.h"

extern "C" {
// Copies the kept folder's path into `buffer`, "" when the page keeps none.
void vn_saves_folder(char *buffer, int size);
}

namespace vn {

namespace {
const int PATH_SIZE = 256;
} // namespace

std::string persistentDataHome() {
  char folder[PATH_SIZE] = "";
  vn_saves_folder(folder, PATH_SIZE);
  return folder;
}

} // namespace vn
