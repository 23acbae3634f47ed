#ifndef VN_E2E_GAME_RUN_H
#define VN_E2E_GAME_RUN_H

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "e2e/DisplayClient.h"
#include "e2e/Screen.h"
#include "e2e/Xdotool.h"
#include "support/TestRunDir.h"
#include "support/desktop/ChildProcess.h"
#include "support/desktop/XvfbServer.h"

namespace vn::e2e {

/// How long to wait for the next thing the game shows. Generous, since the
/// machines are shared and slow; a wait ends as soon as the screen is right.
const std::chrono::seconds SCREEN_TIMEOUT(60);

using ScreenCheck = std::function<bool(const Screen &)>;

/// Runs the real game program (or another program of the engine's, such as
/// an example) in a fresh run directory (the shipped sprites,
/// the font, a fixed random seed) on an X display of its own, and drives it
/// with real key presses. Whatever happens, the game and the display are
/// stopped at the end.
class GameRun : public ::testing::Test {
protected:
  explicit GameRun(std::string program = VN_GAME_PATH);

  /// Runs `program` in a terminal emulator's window: `emulator` is the
  /// emulator's command up to the program, which follows it; `title` is the
  /// title of the emulator's window.
  GameRun(std::string program, std::vector<std::string> emulator, std::string title);

  /// The run directory, the program's working directory.
  std::string runFolder() const;

  /// Adds lines to the game's "vn-config.txt" (which sets a fixed random seed).
  void addConfig(const std::string &lines);

  /// Puts `content` in place of the shipped sprite file `file_name` (as
  /// "menu-spr.txt"); the other sprite files stay the shipped ones.
  void replaceSprite(const std::string &file_name, const std::string &content);

  /// Starts the game, waits for its window and gives it the keyboard focus;
  /// `extra_environment` holds "NAME=value" entries for the game alone, and
  /// `arguments` its command line after the program's name.
  void launch(const std::vector<std::string> &extra_environment = {},
              const std::vector<std::string> &arguments = {});

  /// Reads the window until `check` holds and returns that screen; nothing
  /// when the game ends or `timeout` passes first.
  std::optional<Screen> waitFor(const ScreenCheck &check,
                                std::chrono::seconds timeout = SCREEN_TIMEOUT);

  /// The screen read last, for failure messages.
  const Screen &lastScreen() const;

  /// Keys by their X names ("p", "space", "Return").
  void holdKey(const std::string &key);
  void releaseKey(const std::string &key);
  void pressKey(const std::string &key);

  /// Closes the window as a person does with the window's close button.
  void requestClose();

  /// Expects the game to end by itself with exit code 0 and no sanitizer
  /// report, its log ending with the shut-down lines.
  void expectCleanEnd();

  /// Saves the screen as "<name>.png" in the folder that VN_SCREENSHOT_DIR
  /// names, when it is set.
  void keepPicture(const Screen &screen, const std::string &name) const;

  /// What the game wrote to "vantrel.log", and to its standard output and error.
  std::string log() const;
  std::string errors() const;

private:
  std::string program;
  std::vector<std::string> emulator;
  std::string title;
  test::XvfbServer server;
  DisplayClient display;
  Xdotool xdotool;
  test::TestRunDir run_dir;
  std::optional<test::ChildProcess> game;
  WindowId window = 0;
  Screen last_screen{sf::Image()};
};

} // namespace vn::e2e

#endif
