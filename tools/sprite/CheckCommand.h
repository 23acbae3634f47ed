#ifndef VN_SPRITE_TOOL_CHECK_COMMAND_H
#define VN_SPRITE_TOOL_CHECK_COMMAND_H

#include <iosfwd>
#include <string>

#include "CommandLine.h"
#include "vantrel/resources/SpriteReport.h"

namespace sprite_tool {

/// `check FILE|FOLDER...`: loads each sprite file with the engine's reader and
/// reports it; a folder stands for its "*.txt" files, searched recursively.
class CheckCommand {
public:
  explicit CheckCommand(std::ostream &out);

  /// 0 when every file loads.
  int run(const CommandLine &command_line) const;

private:
  bool checkPath(const std::string &path) const;
  bool checkFolder(const std::string &path) const;
  bool checkFile(const std::string &path) const;

  vn::SpriteReport report;
};

} // namespace sprite_tool

#endif
