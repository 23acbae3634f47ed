/*
 * Checks which folder gameDataFolder() makes for a game, which names it refuses, and what happens
 * when no folder can be made. The tests steer it through HOME and XDG_DATA_HOME, pointed into a
 * fresh run directory and put back by ScopedVariable. Failures show as an empty result with a log
 * message.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "support/TestLog.h"
#include "support/TestRunDir.h"
#include "vantrel/core/GameDataFolder.h"

namespace fs = std::filesystem;

namespace vn {
namespace {

/// Sets or unsets an environment variable for one test and puts it back after.
class ScopedVariable {
public:
  // Keeps the pointer to the name, so the name must outlive this object; the string literals used
  // here do. The old value is copied before the change, since setenv() may invalidate what
  // getenv() returned.
  ScopedVariable(const char *name, const std::optional<std::string> &value) : name(name) {
    if (const char *old = std::getenv(name)) {
      previous = old;
    }
    set(value);
  }
  ~ScopedVariable() { set(previous); }
  // A copy would restore the variable a second time, possibly over a newer value.
  ScopedVariable(const ScopedVariable &) = delete;
  ScopedVariable &operator=(const ScopedVariable &) = delete;

private:
  void set(const std::optional<std::string> &value) {
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }

  const char *name;
  // Empty when the variable was not set, in which case the destructor unsets it again.
  std::optional<std::string> previous;
};

class GameDataFolderTest : public testing::Test {
protected:
  void SetUp() override { ASSERT_EQ(0, test::startLog()); }
  void TearDown() override { test::stopLog(); }

  test::TestRunDir run_dir;
};

// An unset, empty or relative XDG_DATA_HOME falls back to .local/share under HOME.
TEST_F(GameDataFolderTest, MadeUnderTheDataHomeOrTheHomeFolder) {
  const std::string root = run_dir.getPath();
  const struct {
    const char *name;
    std::optional<std::string> xdg_data_home;
    std::string expected;
  } cases[] = {
      {"XDG_DATA_HOME set", root + "/xdg", root + "/xdg/ruins/"},
      {"XDG_DATA_HOME unset", std::nullopt, root + "/home/.local/share/ruins/"},
      {"XDG_DATA_HOME empty", std::string(), root + "/home/.local/share/ruins/"},
      {"XDG_DATA_HOME relative", std::string("xdg"), root + "/home/.local/share/ruins/"},
  };
  const ScopedVariable home("HOME", root + "/home");
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const ScopedVariable xdg("XDG_DATA_HOME", c.xdg_data_home);
    // Three rows expect the same folder; without this the later ones would find it already made.
    fs::remove_all(c.expected);
    EXPECT_EQ(c.expected, gameDataFolder("ruins"));
    EXPECT_TRUE(fs::is_directory(c.expected));
    // Asked again, the folder and what it holds stay.
    std::ofstream(c.expected + "scores.txt") << "ada 1200\n";
    EXPECT_EQ(c.expected, gameDataFolder("ruins"));
    EXPECT_TRUE(fs::exists(c.expected + "scores.txt"));
  }
}

TEST_F(GameDataFolderTest, NamesThatLeaveTheDataHomeAreRefused) {
  const ScopedVariable xdg("XDG_DATA_HOME", run_dir.getPath() + "/xdg");
  // Two dots are refused even inside a name, as in "ru..ins".
  for (const char *name : {"", ".", "..", "../ruins", "ruins/..", "a/b", "/ruins", "ru..ins"}) {
    SCOPED_TRACE(std::string("'") + name + "'");
    EXPECT_EQ("", gameDataFolder(name));
    EXPECT_TRUE(test::logContains(std::string("gameDataFolder(): refused game name '") + name + "'"));
  }
  // Where "../ruins" and "a/b" would have left folders, had the refusal come after making them.
  EXPECT_FALSE(fs::exists(run_dir.getPath() + "/ruins"));
  EXPECT_FALSE(fs::exists(run_dir.getPath() + "/xdg/a"));
}

TEST_F(GameDataFolderTest, NoHomeOrAFolderThatCannotBeMadeGivesNothing) {
  {
    const ScopedVariable xdg("XDG_DATA_HOME", std::nullopt);
    const ScopedVariable home("HOME", std::nullopt);
    EXPECT_EQ("", gameDataFolder("ruins"));
    EXPECT_TRUE(test::logContains("gameDataFolder(): neither XDG_DATA_HOME nor HOME is set"));
  }
  // A plain file stands where the data home should be, so no folder can be made below it.
  std::ofstream("not-a-folder") << "a file\n";
  const ScopedVariable xdg("XDG_DATA_HOME", run_dir.getPath() + "/not-a-folder");
  EXPECT_EQ("", gameDataFolder("ruins"));
  EXPECT_TRUE(test::logContains("gameDataFolder(): cannot make '"));
}

} // namespace
} // namespace vn
