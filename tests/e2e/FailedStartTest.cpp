/*
 * Runs the real game program in surroundings where it cannot start, and checks that it ends by
 * itself with exit code 1 and says why. Each row of a table becomes one test: runGame() links the
 * sprites into the run directory, lets the row spoil it, picks the display and starts the game
 * with its output going to a file. The test then searches that file, and the log where one can be
 * written, for the row's messages, and makes sure that no sanitizer report is among them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "support/TestRunDir.h"
#include "support/desktop/ChildProcess.h"
#include "support/desktop/XvfbServer.h"

namespace fs = std::filesystem;

namespace vn::e2e {
namespace {

const std::chrono::seconds EXIT_TIMEOUT(60);
const char *const ERRORS_FILE = "errors.txt";
const char *const CONFIG_FILE = "vn-config.txt";

/// A machine the game cannot start on, and what the game must say about it.
struct BadEnvironment {
  // Becomes the last part of the test's name, so it must be unique in the table and hold only
  // letters, digits and underscores.
  const char *name;
  /// Spoils the run directory (the shipped sprites are linked in beforehand).
  std::function<void(const test::TestRunDir &run_dir)> spoil;
  /// The DISPLAY it runs with instead of a virtual display of its own: one that
  /// does not exist, or "" for none set; null for its own.
  const char *display;
  /// What the terminal and the log must show.
  std::vector<std::string> messages;
  /// The log itself cannot be written, so only the terminal can tell.
  bool log_unwritable;
};

const std::vector<BadEnvironment> BAD_ENVIRONMENTS = {
    {"NoSuchDisplay",
     [](const test::TestRunDir &) {},
     ":4242",
     {"GraphicsManager::startUp(): Cannot open display ':4242'.", "Error starting game manager!"},
     false},
    {"NoDisplaySet",
     [](const test::TestRunDir &) {},
     "",
     {"GraphicsManager::startUp(): Cannot open a display: none is named (DISPLAY is not set).",
      "Error starting game manager!"},
     false},
    {"TerminalAskedForWithoutOne",
     [](const test::TestRunDir &dir) { dir.writeFile(CONFIG_FILE, "platform:terminal,\n"); },
     nullptr,
     {"GraphicsManager::startUp(): Cannot play in the terminal: standard output is not a "
      "terminal (or its modes cannot be set).",
      "Error starting game manager!"},
     false},
    {"MissingFont",
     [](const test::TestRunDir &dir) {
       dir.writeFile(CONFIG_FILE, "font_file:no-such-font.ttf,\n");
     },
     nullptr,
     {"GraphicsManager::startUp(): Unable to load font from file 'no-such-font.ttf'.",
      "Error starting game manager!"},
     false},
    {"UnreadableFont",
     [](const test::TestRunDir &dir) {
       // The file is there but holds no font, so loading fails on its content and not on a missing
       // path.
       dir.writeFile("broken.ttf", "not a font");
       dir.writeFile(CONFIG_FILE, "font_file:broken.ttf,\n");
     },
     nullptr,
     {"GraphicsManager::startUp(): Unable to load font from file 'broken.ttf'."},
     false},
    {"MissingSpritesFolder",
     [](const test::TestRunDir &dir) { fs::remove(fs::path(dir.getPath()) / "sprites"); },
     nullptr,
     {"loadGameSprites(): Unable to read the folder 'sprites/': No such file or directory.",
      "Error loading the game's sprites!"},
     false},
    {"SpritesFolderIsAFile",
     [](const test::TestRunDir &dir) {
       // Removes the link, not the shipped folder it points to; the name must be free before a
       // plain file can take it.
       fs::remove(fs::path(dir.getPath()) / "sprites");
       dir.writeFile("sprites", "frames 1\n");
     },
     nullptr,
     {"loadGameSprites(): Unable to read the folder 'sprites/': Not a directory.",
      "Error loading the game's sprites!"},
     false},
    // A folder where the log file should be: not even root can write it.
    {"LogCannotBeWritten",
     [](const test::TestRunDir &dir) {
       fs::create_directory(fs::path(dir.getPath()) / "vantrel.log");
     },
     nullptr,
     {"LogManager::startup(): Warning! Unable to open file 'vantrel.log'.",
      "Error starting LogManager!", "Error starting game manager!"},
     true},
};

// GoogleTest finds this function by its name and shows the row's name in failure messages instead
// of the struct's bytes.
void PrintTo(const BadEnvironment &environment, std::ostream *out) {
  *out << environment.name;
}

class FailedStartTest : public testing::TestWithParam<BadEnvironment> {
protected:
  /// Runs the game until it ends by itself; its exit code.
  std::optional<int> runGame(const BadEnvironment &environment) {
    const fs::path dir = run_dir.getPath();
    // Must come before spoil(), as two rows remove this link: made afterwards, it would give
    // MissingSpritesFolder its sprites back.
    fs::create_directory_symlink(fs::path(VN_SOURCE_DIR) / "sprites", dir / "sprites");
    environment.spoil(run_dir);
    test::Launch launch;
    launch.arguments = {VN_GAME_PATH};
    launch.working_dir = dir.string();
    if (environment.display == nullptr) {
      // Only rows with a null display start a virtual one. The fixture holds it, so it outlives
      // this block and serves the game until the test ends.
      server.emplace();
      launch.environment = server->environmentFor(true);
    } else if (*environment.display == '\0') {
      // Dropping DISPLAY, here and below, keeps the game off whatever display the tests themselves
      // run on.
      launch.environment = test::environmentWithout({"DISPLAY"}, {});
    } else {
      launch.environment =
          test::environmentWithout({"DISPLAY"}, {std::string("DISPLAY=") + environment.display});
    }
    // Output and errors share one descriptor, and so one file position: neither overwrites the
    // other. Standard output is then no terminal, which TerminalAskedForWithoutOne relies on.
    const int errors_fd = open((dir / ERRORS_FILE).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    launch.output_fd = errors_fd;
    launch.error_fd = errors_fd;
    test::ChildProcess game(launch);
    close(errors_fd);
    return game.waitForExit(EXIT_TIMEOUT);
  }

  std::string fileText(const char *name) const {
    return test::readFile((fs::path(run_dir.getPath()) / name).string());
  }

  test::TestRunDir run_dir;
  std::optional<test::XvfbServer> server;
};

TEST_P(FailedStartTest, ExitsWithAFailureAndSaysWhyOnTheTerminalAndInTheLog) {
  const BadEnvironment &environment = GetParam();
  const std::optional<int> exit_code = runGame(environment);
  ASSERT_TRUE(exit_code) << "the game did not end";
  EXPECT_EQ(1, *exit_code) << fileText(ERRORS_FILE);
  const std::string terminal = fileText(ERRORS_FILE);
  // In the unwritable case a folder has the log's name, so there is no text to read.
  const std::string log = environment.log_unwritable ? "" : fileText("vantrel.log");
  for (const std::string &message : environment.messages) {
    EXPECT_NE(std::string::npos, terminal.find(message)) << message << "\n" << terminal;
    if (!environment.log_unwritable) {
      EXPECT_NE(std::string::npos, log.find(message)) << message << "\n" << log;
    }
  }
  // A sanitizer can also end a program with code 1, so the exit code alone would not tell its
  // report from a refused start.
  EXPECT_EQ(std::string::npos, terminal.find("runtime error")) << terminal;
  EXPECT_EQ(std::string::npos, terminal.find("ERROR: AddressSanitizer")) << terminal;
}

INSTANTIATE_TEST_SUITE_P(BadEnvironments, FailedStartTest, testing::ValuesIn(BAD_ENVIRONMENTS),
                         [](const testing::TestParamInfo<BadEnvironment> &info) {
                           return std::string(info.param.name);
                         });

} // namespace
} // namespace vn::e2e
