/*
 * Expands the operands into sprite files, loads and reports each, and folds the results into one
 * exit status. Folders are searched first and their files then take the same path as files named
 * directly. A folder that cannot be read or holds no matching file counts as a problem.
 */
#include "CheckCommand.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "ExitStatus.h"

namespace sprite_tool {

namespace {

const char *const SPRITE_FILE_EXTENSION = ".txt";

} // namespace

CheckCommand::CheckCommand(std::ostream &out) : report(out) {}

int CheckCommand::run(const CommandLine &command_line) const {
  bool all_load = true;
  for (const std::string &path : command_line.getOperands()) {
    // Every path is checked, so that one run reports everything.
    all_load = checkPath(path) && all_load;
  }
  return all_load ? EXIT_DONE : EXIT_PROBLEMS;
}

bool CheckCommand::checkPath(const std::string &path) const {
  std::error_code error;
  // When the path cannot be examined this yields false instead of throwing, so a missing path goes
  // on to checkFile as a file would.
  if (std::filesystem::is_directory(path, error)) {
    return checkFolder(path);
  }
  // The extension filter applies only inside folders; a file named directly is read whatever its
  // extension.
  return checkFile(path);
}

bool CheckCommand::checkFolder(const std::string &path) const {
  std::vector<std::string> files;
  std::error_code error;
  // A failed open or increment sets `error` and ends the loop; the test after it keeps a partial
  // list from being checked as if complete.
  for (std::filesystem::recursive_directory_iterator entry(path, error), end;
       !error && entry != end; entry.increment(error)) {
    if (entry->is_regular_file() && entry->path().extension() == SPRITE_FILE_EXTENSION) {
      files.push_back(entry->path().string());
    }
  }
  if (error) {
    report.reportError(path, "cannot read folder: " + error.message());
    return false;
  }
  if (files.empty()) {
    report.reportError(path, std::string("no sprite files (*") + SPRITE_FILE_EXTENSION +
                                 ") in this folder");
    return false;
  }
  // Directory iteration has no specified order, so sorting keeps the report order stable between
  // runs.
  std::sort(files.begin(), files.end());
  bool all_load = true;
  for (const std::string &file : files) {
    all_load = checkFile(file) && all_load;
  }
  return all_load;
}

bool CheckCommand::checkFile(const std::string &path) const {
  std::optional<vn::SpriteFile> file = report.read(path);
  return file && report.report(path, *file);
}

} // namespace sprite_tool
