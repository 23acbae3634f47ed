#ifndef VN_TEST_RUN_DIR_H
#define VN_TEST_RUN_DIR_H

#include <string>
#include <vector>

namespace vn::test {

/// Makes a fresh temporary directory the working directory for one test, with
/// the font staged as "vn-font.ttf", as the program's run directory would be.
/// Restores the previous working directory and removes the folder afterwards.
class TestRunDir {
public:
  TestRunDir();
  ~TestRunDir();
  TestRunDir(const TestRunDir &) = delete;
  TestRunDir &operator=(const TestRunDir &) = delete;

  std::string getPath() const;

  /// Writes `content` to `name` inside the directory.
  void writeFile(const std::string &name, const std::string &content) const;

private:
  std::string previous_dir;
  std::string path;
};

/// The whole content of a file, or "" when it cannot be read.
std::string readFile(const std::string &name);

/// The lines of a text file, without their line ends; empty when unreadable.
std::vector<std::string> readLines(const std::string &name);

} // namespace vn::test

#endif
