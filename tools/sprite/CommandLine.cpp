/*
 * Sorts a command's arguments into operands and option values in the constructor, then answers
 * typed queries on them. Parsing stops at the first error, so callers should look at getError
 * before relying on the rest. Option names are stored with their dashes, and a repeated option
 * keeps its last value.
 */
#include "CommandLine.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace sprite_tool {

namespace {

const std::string END_OF_OPTIONS = "--";
const char OPTION_START = '-';
const char VALUE_SEPARATOR = '=';
const int DECIMAL = 10;
const char FIRST_PRINTABLE = ' ';
const char LAST_PRINTABLE = '~';

bool isOption(const std::string &argument) {
  // The size test leaves a lone "-" as an operand.
  return argument.size() > 1 && argument[0] == OPTION_START;
}

} // namespace

CommandLine::CommandLine(const std::vector<std::string> &arguments,
                         const std::set<std::string> &value_options,
                         const std::set<std::string> &flags)
    : value_options(value_options), flags(flags) {
  bool options_ended = false;
  for (std::vector<std::string>::size_type index = 0; index < arguments.size() && error.empty();
       index++) {
    const std::string &argument = arguments[index];
    if (!options_ended && argument == END_OF_OPTIONS) {
      options_ended = true;
    } else if (!options_ended && isOption(argument)) {
      // `index` is passed by reference because readOption moves it past a value held in the
      // following argument.
      readOption(argument, arguments, index);
    } else {
      operands.push_back(argument);
    }
  }
}

void CommandLine::readOption(const std::string &argument, const std::vector<std::string> &arguments,
                             std::vector<std::string>::size_type &index) {
  const std::string::size_type separator = argument.find(VALUE_SEPARATOR);
  // Without a separator, substr takes the whole argument, so "--color" and "--color=red" both give
  // the name "--color".
  const std::string name = argument.substr(0, separator);
  // A flag written with a value, such as "--play=1", skips this branch and is an unknown option
  // unless the name also takes values.
  if (flags.count(name) != 0 && separator == std::string::npos) {
    values[name] = "";
  } else if (value_options.count(name) == 0) {
    error = "unknown option '" + argument + "'";
  } else if (separator != std::string::npos) {
    values[name] = argument.substr(separator + 1);
  } else if (index + 1 < arguments.size()) {
    // The next argument is taken as it stands, even if it begins with a dash, so "--" here is a
    // value and does not end the options.
    values[name] = arguments[++index];
  } else {
    error = "option '" + name + "' needs a value";
  }
}

std::string CommandLine::getError() const {
  return error;
}

const std::vector<std::string> &CommandLine::getOperands() const {
  return operands;
}

bool CommandLine::has(const std::string &option) const {
  return values.count(option) != 0;
}

std::string CommandLine::get(const std::string &option, const std::string &fallback) const {
  auto found = values.find(option);
  return found == values.end() ? fallback : found->second;
}

std::optional<int> CommandLine::getNumber(const std::string &option, int fallback,
                                          int minimum) const {
  if (!has(option)) {
    return fallback;
  }
  const std::string text = get(option, "");
  char *end = nullptr;
  // strtol sets errno on overflow but does not clear it on success, so an old error has to be
  // wiped first.
  errno = 0;
  const long value = std::strtol(text.c_str(), &end, DECIMAL);
  // Empty text needs its own test, since strtol would give 0 with nothing left over. "12x" fails
  // because `end` stops at the x, and the INT_MAX test keeps the cast below from losing digits
  // where long is wider than int.
  if (text.empty() || *end != '\0' || errno != 0 || value < minimum || value > INT_MAX) {
    return std::nullopt;
  }
  return static_cast<int>(value);
}

std::optional<char> CommandLine::getCharacter(const std::string &option) const {
  if (!has(option)) {
    return '\0';
  }
  const std::string text = get(option, "");
  if (text.size() != 1 || text[0] < FIRST_PRINTABLE || text[0] > LAST_PRINTABLE) {
    return std::nullopt;
  }
  return text[0];
}

} // namespace sprite_tool
