#ifndef VN_TEST_SPRITE_TOOL_RUN_H
#define VN_TEST_SPRITE_TOOL_RUN_H

#include <string>
#include <vector>

namespace vn::test {

// The tool's exit statuses.
const int TOOL_DONE = 0;     ///< every file fine, the work done
const int TOOL_PROBLEMS = 1; ///< a file has problems, or the work failed
const int TOOL_USAGE = 2;    ///< the command line was not understood

/// The sprite tool run to its end in the working directory, with the test's
/// environment (and so its display), and what it wrote.
class SpriteToolRun {
public:
  /// Runs "vantrel-sprite ARGUMENTS...".
  explicit SpriteToolRun(const std::vector<std::string> &arguments);

  /// Runs a shell command line in which "$TOOL" names the tool, for pipes and redirections.
  static SpriteToolRun shell(const std::string &command_line);

  int getStatus() const;
  /// The lines written to standard output and to standard error.
  const std::vector<std::string> &getOutput() const;
  const std::vector<std::string> &getErrors() const;
  std::string getOutputText() const;

private:
  SpriteToolRun(const std::vector<std::string> &program, bool through_shell);

  int status;
  std::string output_text;
  std::vector<std::string> output;
  std::vector<std::string> errors;
};

} // namespace vn::test

#endif
