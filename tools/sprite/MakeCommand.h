#ifndef VN_SPRITE_TOOL_MAKE_COMMAND_H
#define VN_SPRITE_TOOL_MAKE_COMMAND_H

#include <iosfwd>
#include <string>

#include "CommandLine.h"
#include "TextArt.h"

namespace sprite_tool {

/// `make [TEXT]`: turns plain text (a file, or standard input) into a sprite
/// file, written to `--output` or to standard output.
class MakeCommand {
public:
  MakeCommand(std::istream &in, std::ostream &out, std::ostream &err);

  int run(const CommandLine &command_line) const;

  /// The options `run` understands.
  static const std::set<std::string> VALUE_OPTIONS;

private:
  /// False, reported, when the text cannot be read or cannot make a sprite.
  bool readText(const std::string &input, TextArt &art) const;
  bool checkText(const std::string &input, const TextArt &art, char transparent) const;
  bool writeSprite(const std::string &output, const std::string &color_name, const TextArt &art,
                   char blank) const;
  int usageError(const std::string &message) const;

  std::istream &in;
  std::ostream &out;
  std::ostream &err;
};

} // namespace sprite_tool

#endif
