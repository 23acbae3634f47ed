/*
 * Gives a test its own temporary working directory and reads files back whole or by line.
 */
#include "support/TestRunDir.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <unistd.h>

namespace fs = std::filesystem;

namespace vn::test {

TestRunDir::TestRunDir() : previous_dir(fs::current_path()) {
  std::string pattern = (fs::temp_directory_path() / "vantrel-test-XXXXXX").string();
  // mkdtemp replaces the X's in the string's own buffer, so `pattern` holds the real path
  // afterwards.
  if (mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error("cannot make a temporary run directory");
  }
  path = pattern;
  fs::copy_file(VN_TEST_FONT, fs::path(path) / "vn-font.ttf");
  fs::current_path(path);
}

TestRunDir::~TestRunDir() {
  // A destructor must not throw, so failures go into `ignored`; the working directory moves back
  // first so that the folder isn't removed from under the process.
  std::error_code ignored;
  fs::current_path(previous_dir, ignored);
  fs::remove_all(path, ignored);
}

std::string TestRunDir::getPath() const {
  return path;
}

void TestRunDir::writeFile(const std::string &name, const std::string &content) const {
  std::ofstream file(fs::path(path) / name, std::ios::binary);
  file << content;
}

std::string readFile(const std::string &name) {
  std::ifstream file(name, std::ios::binary);
  std::ostringstream content;
  content << file.rdbuf();
  return content.str();
}

std::vector<std::string> readLines(const std::string &name) {
  std::vector<std::string> lines;
  std::ifstream file(name);
  for (std::string line; std::getline(file, line);) {
    lines.push_back(line);
  }
  return lines;
}

} // namespace vn::test
