#ifndef VN_SPRITE_TOOL_MAKE_COMMAND_H
#define VN_SPRITE_TOOL_MAKE_COMMAND_H

#include <iosfwd>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "TextArt.h"

namespace sprite_tool {

/// `make [TEXT]`: turns text (a file, or standard input), plain or coloured
/// by a terminal's colour escapes, into a sprite file, written to `--output`
/// or to standard output.
class MakeCommand {
public:
  MakeCommand(std::istream &in, std::ostream &out, std::ostream &err);

  int run(const CommandLine &command_line) const;

  /// The options `run` understands.
  static const std::set<std::string> VALUE_OPTIONS;

private:
  /// False, reported, when the text cannot be read or cannot make a sprite.
  bool readText(const std::string &input, TextArt &art) const;
  bool checkText(const std::string &name, const TextArt &art, char transparent) const;
  bool checkColors(const std::string &name, const std::vector<vn::Frame> &frames) const;
  bool writeSprite(const std::string &output, const std::string &color_name, const TextArt &art,
                   const std::vector<vn::Frame> &frames) const;
  int usageError(const std::string &message) const;

  std::istream &in;
  std::ostream &out;
  std::ostream &err;
};

} // namespace sprite_tool

#endif
