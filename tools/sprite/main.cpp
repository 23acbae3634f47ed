// vantrel-sprite: checks, makes and shows sprite files with the engine's own
// reader and drawing.
#include <iostream>
#include <string>
#include <vector>

#include "CheckCommand.h"
#include "CommandLine.h"
#include "ExitStatus.h"
#include "MakeCommand.h"
#include "ShowCommand.h"

namespace {

// Picks one of three subcommands from the first argument, parses the remaining arguments with the
// options that subcommand declares, and hands them to its command object. What that object returns
// becomes the exit status of the process. main answers the help words and an empty command line
// itself; the choice between subcommands lies in runCommand. The text below goes to standard
// output when help was asked for, and to standard error after a mistake.
const char *const USAGE = R"(usage:
  vantrel-sprite check FILE|FOLDER...
      Loads each sprite file with the engine's reader (a folder: its *.txt
      files) and prints "FILE: OK, ..." or each problem as "FILE:LINE: ...".
      Exit status 0 only when every file loads.
  vantrel-sprite make [TEXT] [--output FILE] [--color NAME] [--marker LINE]
                      [--transparent CHAR] [--tab-width N]
      Turns text (TEXT, or standard input) into a sprite file, written to
      FILE or standard output. The text is UTF-8, one cell per character
      (characters two cells wide are refused); terminal colour escapes
      (ESC[...m: 30-37, 90-97, 38;5;N, 38;2;R;G;B, their backgrounds, 0, 39,
      49), as coloured banner programs print them, give cells their own
      colours; other escapes are refused. Frames are separated by blank
      lines, or by lines that are exactly LINE; lines are padded with spaces
      (or CHAR) to the widest one; tabs stop every N columns (8).
  vantrel-sprite show FILE [--output PICTURE] [--transparent CHAR]
                      [--background COLOR] [--play [--slowdown N] [--loops N]]
      Draws every frame of FILE with the engine into a PNG contact sheet
      (PICTURE, or FILE with the extension .png), or with --play shows the
      animation in a window, each frame for N steps of 33 ms (4), until the
      window is closed, Escape or Q is pressed, or it has played N times.
Colors: black, red, green, yellow, blue, magenta, cyan, white, #rrggbb (and
default for NAME).
)";

// Returns the usage status, so that a caller can report and leave in one return statement. The
// message comes first, then the full usage.
int usageError(const std::string &message) {
  std::cerr << "vantrel-sprite: " << message << "\n" << USAGE;
  return sprite_tool::EXIT_USAGE;
}

int runCommand(const std::string &command, const std::vector<std::string> &arguments) {
  using namespace sprite_tool;
  if (command == "check") {
    // check declares neither value options nor flags, and a single message answers both a parse
    // error and an empty operand list.
    const CommandLine command_line(arguments, {}, {});
    if (!command_line.getError().empty() || command_line.getOperands().empty()) {
      return usageError("check takes one or more files or folders");
    }
    return CheckCommand(std::cout).run(command_line);
  }
  if (command == "make") {
    const CommandLine command_line(arguments, MakeCommand::VALUE_OPTIONS, {});
    if (!command_line.getError().empty()) {
      return usageError(command_line.getError());
    }
    // Standard output may carry the sprite itself, so make also gets the error stream.
    return MakeCommand(std::cin, std::cout, std::cerr).run(command_line);
  }
  if (command == "show") {
    const CommandLine command_line(arguments, ShowCommand::VALUE_OPTIONS, ShowCommand::FLAGS);
    if (!command_line.getError().empty()) {
      return usageError(command_line.getError());
    }
    return ShowCommand(std::cout, std::cerr).run(command_line);
  }
  return usageError("unknown command '" + command + "'");
}

} // namespace

int main(int argc, char **argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (arguments.empty()) {
    return usageError("no command");
  }
  // Help is recognised only as the first argument; in "check --help" the word goes to check's own
  // parsing.
  if (arguments[0] == "--help" || arguments[0] == "-h" || arguments[0] == "help") {
    std::cout << USAGE;
    return sprite_tool::EXIT_DONE;
  }
  // begin() + 1 is valid because an empty list has already returned above. "show a.txt" becomes
  // the command "show" with the arguments {"a.txt"}.
  return runCommand(arguments[0], std::vector<std::string>(arguments.begin() + 1, arguments.end()));
}
