/*
 * Finds a data file by testing for a regular file, first under the name as given, then in each
 * folder of a list built from the running program's location and paths fixed at build time. File
 * system errors count as not found instead of being thrown.
 */
#include "vantrel/core/DataFile.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace vn {

namespace {

// Follows the Linux link to the running program. On failure the path is empty, and dataFileFolders
// leaves out both folders derived from it.
fs::path executableFolder() {
  std::error_code error;
  fs::path executable = fs::read_symlink("/proc/self/exe", error);
  return error ? fs::path() : executable.parent_path();
}

bool isFile(const fs::path &path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

} // namespace

std::vector<std::string> dataFileFolders() {
  std::vector<std::string> folders;
  fs::path program_folder = executableFolder();
  if (!program_folder.empty()) {
    folders.push_back(program_folder.string());
    // Resolves ".." in the text alone: "/opt/app/bin/../share" becomes "/opt/app/share".
    folders.push_back((program_folder / VANTREL_RELATIVE_DATA_DIR).lexically_normal().string());
  }
  folders.push_back(VANTREL_INSTALL_DATA_DIR);
  folders.push_back(VANTREL_BUILD_DATA_DIR);
  return folders;
}

std::string findDataFile(const std::string &name) {
  fs::path path(name);
  if (name.empty() || path.is_absolute() || isFile(path)) {
    return name;
  }
  for (const std::string &folder : dataFileFolders()) {
    fs::path candidate = fs::path(folder) / path;
    if (isFile(candidate)) {
      return candidate.string();
    }
  }
  return name;
}

} // namespace vn
