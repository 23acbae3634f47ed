#ifndef VN_PLATFORM_PERSISTENT_DATA_HOME_H
#define VN_PLATFORM_PERSISTENT_DATA_HOME_H

#include <string>

namespace vn {

/// The folder that the machine itself keeps between runs, for the games' data
/// folders, where ordinary files would not last; "" where they do. A page's
/// files live in its memory and go with it, so in a browser the web back-end
/// keeps this folder in the page's IndexedDB: read back before the program
/// starts, and written back when a file in it that was written is closed,
/// when one is renamed or removed, and when the page is hidden or left. On
/// the desktop, and for a program run by Node, files are on disk: "".
std::string persistentDataHome();

} // namespace vn

#endif
