#ifndef VN_SPRITE_TOOL_SHOW_COMMAND_H
#define VN_SPRITE_TOOL_SHOW_COMMAND_H

#include <iosfwd>
#include <set>
#include <string>

#include "CommandLine.h"
#include "vantrel/graphics/Color.h"
#include "vantrel/resources/SpriteFile.h"

namespace sprite_tool {

/// `show FILE`: draws every frame of a sprite with the engine into a PNG
/// contact sheet, or with `--play` plays its animation in a window.
class ShowCommand {
public:
  ShowCommand(std::ostream &out, std::ostream &err);

  int run(const CommandLine &command_line) const;

  /// The options `run` understands.
  static const std::set<std::string> VALUE_OPTIONS;
  static const std::set<std::string> FLAGS;

private:
  int writeSheet(const vn::SpriteFile &file, const std::string &picture, char transparent,
                 vn::Rgb background) const;
  int play(const vn::SpriteFile &file, const std::string &title, char transparent,
           vn::Rgb background, int slowdown, int loops) const;
  int usageError(const std::string &message) const;

  std::ostream &out;
  std::ostream &err;
};

} // namespace sprite_tool

#endif
