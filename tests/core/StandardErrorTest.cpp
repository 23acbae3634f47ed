#include <filesystem>
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "support/TestRunDir.h"
#include "vantrel/core/GameManager.h"
#include "vantrel/core/LogManager.h"
#include "vantrel/world/WorldManager.h"

namespace fs = std::filesystem;

namespace vn {
namespace {

const std::string TIME_PREFIX = R"(\d\d:\d\d:\d\d )";

/// What the log writes to the standard error when it has no file. GoogleTest
/// captures that through the file descriptor, which a program under Node
/// bypasses: these tests are the desktop's.
class StandardErrorTest : public testing::Test {
protected:
  void TearDown() override {
    if (log.isStarted()) {
      log.shutDown();
    }
  }

  test::TestRunDir run_dir;
  GameManager &game = GameManager::getInstance();
  LogManager &log = LogManager::getInstance();
};

TEST_F(StandardErrorTest, LogWritesStandardErrorBeforeStartUpAndAfterShutDown) {
  testing::internal::CaptureStderr();
  log.writeLog("before start-up");
  std::string before = testing::internal::GetCapturedStderr();

  ASSERT_EQ(log.startUp(), 0);
  log.writeLog("while started");
  log.shutDown();
  EXPECT_FALSE(log.isStarted());

  testing::internal::CaptureStderr();
  log.writeLog("after shut-down");
  std::string after = testing::internal::GetCapturedStderr();

  EXPECT_TRUE(std::regex_match(before, std::regex(TIME_PREFIX + "   0 before start-up\n")))
      << before;
  EXPECT_TRUE(std::regex_match(after, std::regex(TIME_PREFIX + "   0 after shut-down\n"))) << after;
  std::string file = test::readFile(LOGFILE_NAME);
  EXPECT_NE(file.find("while started"), std::string::npos);
  EXPECT_EQ(file.find("before start-up"), std::string::npos);
  EXPECT_EQ(file.find("after shut-down"), std::string::npos);
}

TEST_F(StandardErrorTest, LogUnopenableFileFailsStartUp) {
  // Root may write anywhere, but nobody opens a directory as a file.
  fs::create_directory(LOGFILE_NAME);
  testing::internal::CaptureStderr();
  EXPECT_EQ(log.startUp(), -1);
  std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_FALSE(log.isStarted());
  EXPECT_TRUE(std::regex_match(
      errors,
      std::regex(TIME_PREFIX + "   0 LogManager::startup\\(\\): Warning! Unable to open file "
                               "'vantrel.log'.\n\n")))
      << errors;
}

TEST_F(StandardErrorTest, GameUnopenableLogFailsStartUp) {
  fs::create_directory(LOGFILE_NAME);
  testing::internal::CaptureStderr();
  EXPECT_EQ(game.startUp(), -1);
  game.shutDown(); // as the program does after a failed start
  std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_NE(errors.find("LogManager::startup(): Warning! Unable to open file 'vantrel.log'."),
            std::string::npos);
  EXPECT_NE(errors.find("Error starting LogManager!"), std::string::npos);
  EXPECT_NE(errors.find("** Game stopped **"), std::string::npos);
  EXPECT_FALSE(game.isStarted());
  EXPECT_FALSE(WorldManager::getInstance().isStarted());
}

} // namespace
} // namespace vn
