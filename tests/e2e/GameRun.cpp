/*
 * Runs a game program on a virtual display in a run directory of its own, and lets a test watch
 * its window, send it keys and check how it ended. The constructor prepares the directory;
 * addConfig() and replaceSprite() change it and belong before launch(), which starts the program
 * and finds its window. waitFor(), requestClose() and expectCleanEnd() use the process or window
 * that launch() stored, so they must follow it.
 */
#include "e2e/GameRun.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace vn::e2e {

namespace {

const char *const WINDOW_TITLE = "Vantrel";
const char *const SPRITE_FOLDER = "sprites";
const std::string CONFIG = "random_seed:7,\n";
const char *const LOG_FILE = "vantrel.log";
const char *const ERRORS_FILE = "errors.txt";
const char *const SCREENSHOT_DIR_VARIABLE = "VN_SCREENSHOT_DIR";
const std::chrono::milliseconds POLL_INTERVAL(50);
const std::chrono::seconds EXIT_TIMEOUT(60);

const char *const SANITIZER_REPORTS[] = {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer",
                                         "runtime error"};
const std::string STOPPED_LINE = "** Game stopped **";
const std::string ASTERISK_LINE = std::string(52, '*');

// The size is compared first because the subtraction is unsigned: a text of 3 and an ending of 5
// would wrap to a huge position.
bool endsWith(const std::string &text, const std::string &ending) {
  return text.size() >= ending.size() &&
         text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

std::vector<std::string> linesOf(const std::string &text) {
  std::istringstream stream(text);
  std::vector<std::string> lines;
  for (std::string line; std::getline(stream, line);) {
    lines.push_back(line);
  }
  return lines;
}

} // namespace

GameRun::GameRun(std::string program) : GameRun(std::move(program), {}, WINDOW_TITLE) {}

// Members are built in the order the class declares them, so the server must be declared before
// display and xdotool, which use it.
GameRun::GameRun(std::string program, std::vector<std::string> emulator, std::string title)
    : program(std::move(program)), emulator(std::move(emulator)), title(std::move(title)),
      display(server.getDisplayName()), xdotool(server) {
  fs::create_directory_symlink(fs::path(VN_SOURCE_DIR) / SPRITE_FOLDER,
                               fs::path(run_dir.getPath()) / SPRITE_FOLDER);
  run_dir.writeFile("vn-config.txt", CONFIG);
}

std::string GameRun::runFolder() const {
  return run_dir.getPath();
}

void GameRun::addConfig(const std::string &lines) {
  // CONFIG ends with a newline, so the added lines start on a line of their own.
  run_dir.writeFile("vn-config.txt", CONFIG + lines);
}

void GameRun::replaceSprite(const std::string &file_name, const std::string &content) {
  const fs::path shipped = fs::path(VN_SOURCE_DIR) / SPRITE_FOLDER;
  const fs::path folder = fs::path(run_dir.getPath()) / SPRITE_FOLDER;
  // The first replacement turns the linked folder into a real one with a link for each shipped
  // file. Later calls find a real folder and keep the earlier replacements.
  if (fs::is_symlink(folder)) {
    fs::remove(folder);
    fs::create_directory(folder);
    for (const fs::directory_entry &entry : fs::directory_iterator(shipped)) {
      fs::create_symlink(entry.path(), folder / entry.path().filename());
    }
  }
  // Without this, writing would follow the link and overwrite the shipped sprite. A name that is
  // not there is no error, so new files can be added too.
  fs::remove(folder / file_name);
  run_dir.writeFile((fs::path(SPRITE_FOLDER) / file_name).string(), content);
}

void GameRun::launch(const std::vector<std::string> &extra_environment,
                     const std::vector<std::string> &arguments) {
  const std::string errors_path = (fs::path(run_dir.getPath()) / ERRORS_FILE).string();
  const int errors_fd = open(errors_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (errors_fd < 0) {
    throw std::runtime_error("cannot make " + errors_path);
  }
  test::Launch launch;
  // The emulator's words come first, so that it runs the program; with no emulator the program
  // itself is the command.
  launch.arguments = emulator;
  launch.arguments.push_back(program);
  launch.arguments.insert(launch.arguments.end(), arguments.begin(), arguments.end());
  // The game keeps LD_PRELOAD: in the sanitizer build it keeps the GL driver mapped at exit.
  launch.environment = server.environmentFor(true);
  launch.environment.insert(launch.environment.end(), extra_environment.begin(),
                            extra_environment.end());
  launch.working_dir = run_dir.getPath();
  launch.output_fd = errors_fd;
  launch.error_fd = errors_fd;
  game.emplace(launch);
  close(errors_fd);

  window = xdotool.findWindow(title);
  // Keys are sent later without naming a window, so the game's window needs the focus.
  xdotool.focus(window);
}

std::optional<Screen> GameRun::waitFor(const ScreenCheck &check, std::chrono::seconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    last_screen = Screen(display.grab(window));
    // The picture is checked before the process and the clock, so even a zero timeout looks once.
    // A game that has ended stops the wait early instead of using up the timeout.
    if (check(last_screen)) {
      return last_screen;
    }
    if (!game->isRunning() || std::chrono::steady_clock::now() >= deadline) {
      return std::nullopt;
    }
    std::this_thread::sleep_for(POLL_INTERVAL);
  }
}

const Screen &GameRun::lastScreen() const {
  return last_screen;
}

void GameRun::holdKey(const std::string &key) {
  xdotool.keyDown(key);
}

void GameRun::releaseKey(const std::string &key) {
  xdotool.keyUp(key);
}

void GameRun::pressKey(const std::string &key) {
  holdKey(key);
  releaseKey(key);
}

void GameRun::requestClose() {
  display.requestClose(window);
}

void GameRun::expectCleanEnd() {
  const std::optional<int> exit_code = game->waitForExit(EXIT_TIMEOUT);
  // A failed ASSERT leaves only this function; the calling test goes on.
  ASSERT_TRUE(exit_code) << "the game is still running";
  EXPECT_EQ(*exit_code, 0) << errors();
  for (const char *report : SANITIZER_REPORTS) {
    EXPECT_EQ(errors().find(report), std::string::npos) << errors();
  }
  const std::vector<std::string> lines = linesOf(log());
  // The check below reads the last line but one, and size() - 2 would wrap on a shorter log.
  ASSERT_GE(lines.size(), 2u) << log();
  // The space stands between the line's time and step and its message, so the message must match
  // whole.
  EXPECT_TRUE(endsWith(lines[lines.size() - 2], " " + STOPPED_LINE)) << log();
  EXPECT_TRUE(endsWith(lines.back(), " " + ASTERISK_LINE)) << log();
}

void GameRun::keepPicture(const Screen &screen, const std::string &name) const {
  // Pictures are saved only when the variable names a folder; otherwise this does nothing.
  const char *folder = std::getenv(SCREENSHOT_DIR_VARIABLE);
  if (folder != nullptr) {
    EXPECT_TRUE(screen.getPicture().saveToFile((fs::path(folder) / (name + ".png")).string()));
  }
}

std::string GameRun::log() const {
  return test::readFile((fs::path(run_dir.getPath()) / LOG_FILE).string());
}

std::string GameRun::errors() const {
  return test::readFile((fs::path(run_dir.getPath()) / ERRORS_FILE).string());
}

} // namespace vn::e2e
