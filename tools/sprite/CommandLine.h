#ifndef VN_SPRITE_TOOL_COMMAND_LINE_H
#define VN_SPRITE_TOOL_COMMAND_LINE_H

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace sprite_tool {

/// The arguments of one command: operands, options that take a value
/// ("--color red" or "--color=red") and flags ("--play"). "--" ends the
/// options; "-" alone is an operand (standard input).
class CommandLine {
public:
  CommandLine(const std::vector<std::string> &arguments, const std::set<std::string> &value_options,
              const std::set<std::string> &flags);

  /// Empty when every argument was understood.
  std::string getError() const;

  const std::vector<std::string> &getOperands() const;
  bool has(const std::string &option) const;
  /// The option's value, or `fallback` when it was not given.
  std::string get(const std::string &option, const std::string &fallback) const;

  /// The option's value as a whole number of at least `minimum`, `fallback`
  /// when it was not given, nothing when it is not such a number.
  std::optional<int> getNumber(const std::string &option, int fallback, int minimum) const;

  /// The option's value as one printable ASCII character, 0 when it was not
  /// given, nothing when it is not one such character.
  std::optional<char> getCharacter(const std::string &option) const;

private:
  void readOption(const std::string &argument, const std::vector<std::string> &arguments,
                  std::vector<std::string>::size_type &index);

  std::set<std::string> value_options;
  std::set<std::string> flags;
  std::vector<std::string> operands;
  std::map<std::string, std::string> values;
  std::string error;
};

} // namespace sprite_tool

#endif
