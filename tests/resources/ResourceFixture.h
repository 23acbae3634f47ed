#ifndef VN_TEST_RESOURCE_FIXTURE_H
#define VN_TEST_RESOURCE_FIXTURE_H

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/TestAudio.h"
#include "support/TestLog.h"
#include "support/TestRunDir.h"
#include "vantrel/core/LogManager.h"
#include "vantrel/resources/ResourceManager.h"

namespace vn::test {

/// Runs a test in a fresh directory with the log (bare lines, no time or step
/// prefix) and the resource manager started, on the test audio.
class ResourceTest : public ::testing::Test {
protected:
  ResourceTest() { useTestAudio(); }

  void SetUp() override {
    startLog(LogPrefix::HIDDEN);
    resources().startUp();
    markLog();
  }

  void TearDown() override {
    resources().shutDown();
    stopLog();
  }

  static ResourceManager &resources() { return ResourceManager::getInstance(); }

  /// Later calls of `logSinceMark` see only what is written from now on.
  void markLog() { log_mark = readFile(LOGFILE_NAME).size(); }

  std::vector<std::string> logSinceMark() const {
    std::istringstream text(readFile(LOGFILE_NAME).substr(log_mark));
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);) {
      lines.push_back(line);
    }
    return lines;
  }

  TestRunDir run_dir;

private:
  std::size_t log_mark = 0;
};

} // namespace vn::test

#endif
