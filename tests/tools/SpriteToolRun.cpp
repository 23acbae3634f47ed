/*
 * Starts the sprite tool, or a shell that can call it, as a child process and keeps its exit
 * status and what it wrote. Both output streams go to temporary files, which are read once the
 * process has ended and then deleted. The constructor does all the work, so a finished object only
 * hands out results.
 */
#include "SpriteToolRun.h"

#include <chrono>
#include <optional>
#include <stdexcept>

#include <fcntl.h>
#include <unistd.h>

#include "support/desktop/ChildProcess.h"
#include "support/TestRunDir.h"

namespace vn::test {

namespace {

const std::chrono::seconds RUN_TIMEOUT(60);
// Beside the test's files, not among them: a folder check of "." would see them.
const char *const OUTPUT_FILE = "/tmp/vantrel-sprite-test-output-XXXXXX";

/// A fresh temporary file, open for writing, and its name.
std::pair<int, std::string> temporaryFile() {
  std::string name = OUTPUT_FILE;
  // mkstemp writes the final name over the X's, so it needs this modifiable copy and not the
  // constant itself.
  int fd = mkstemp(name.data());
  if (fd < 0) {
    throw std::runtime_error("cannot make a temporary file");
  }
  return {fd, name};
}

/// The whole of a temporary file, which then goes.
std::string takeFile(const std::pair<int, std::string> &file) {
  close(file.first);
  std::string content = readFile(file.second);
  unlink(file.second.c_str());
  return content;
}

std::vector<std::string> splitLines(const std::string &text) {
  std::vector<std::string> lines;
  std::string::size_type start = 0;
  for (std::string::size_type end; (end = text.find('\n', start)) != std::string::npos;
       start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  // Keeps a last line that has no newline; text ending in one gets no extra empty line.
  if (start < text.size()) {
    lines.push_back(text.substr(start));
  }
  return lines;
}

} // namespace

SpriteToolRun::SpriteToolRun(const std::vector<std::string> &arguments)
    : SpriteToolRun(arguments, false) {}

SpriteToolRun SpriteToolRun::shell(const std::string &command_line) {
  return SpriteToolRun({"/bin/sh", "-c", command_line}, true);
}

SpriteToolRun::SpriteToolRun(const std::vector<std::string> &program, bool through_shell)
    : status(-1) {
  const auto output_file = temporaryFile();
  const auto error_file = temporaryFile();
  Launch launch;
  launch.arguments = program;
  if (!through_shell) {
    launch.arguments.insert(launch.arguments.begin(), VN_SPRITE_TOOL_PATH);
  }
  // The shell expands $TOOL from this variable.
  launch.environment = environmentWithout({}, {std::string("TOOL=") + VN_SPRITE_TOOL_PATH});
  launch.output_fd = output_file.first;
  launch.error_fd = error_file.first;
  std::optional<int> exit_status;
  {
    // The inner scope destroys the process object before the output files are read.
    ChildProcess process(launch);
    exit_status = process.waitForExit(RUN_TIMEOUT);
  }
  output_text = takeFile(output_file);
  output = splitLines(output_text);
  errors = splitLines(takeFile(error_file));
  // Checked only after both files are taken, so that a timeout deletes them too.
  if (!exit_status) {
    throw std::runtime_error("vantrel-sprite did not finish in time");
  }
  status = *exit_status;
}

int SpriteToolRun::getStatus() const {
  return status;
}

const std::vector<std::string> &SpriteToolRun::getOutput() const {
  return output;
}

const std::vector<std::string> &SpriteToolRun::getErrors() const {
  return errors;
}

std::string SpriteToolRun::getOutputText() const {
  return output_text;
}

} // namespace vn::test
