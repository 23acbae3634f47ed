#ifndef VN_DATA_FILE_H
#define VN_DATA_FILE_H

#include <string>
#include <vector>

namespace vn {

/// The folders searched, in order, for a data file that a relative name does
/// not find in the working directory: the running program's own folder, the
/// data folder of an installation beside it, the data folder the engine was
/// installed to, and the engine's build tree.
std::vector<std::string> dataFileFolders();

/// `name` itself when it is absolute or names a file in the working
/// directory; otherwise the first file of that name in `dataFileFolders()`;
/// `name` unchanged when none has it, so that a failure names what was asked for.
std::string findDataFile(const std::string &name);

} // namespace vn

#endif
