#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "e2e/GameRun.h"
#include "e2e/GameScreens.h"

namespace fs = std::filesystem;

namespace vn::e2e {
namespace {

/// Runs the program in the terminal as a shell would, saving the line
/// discipline's modes before and after it and its exit status, and shows a
/// magenta line first: once the terminal is given back, its screen shows
/// that line again. The emulator then stays open.
const char *const RUN_IN_TERMINAL =
    "stty -g > modes-before; printf '\\033[35m%s\\033[0m\\n' 'the shell before the game'; "
    "\"$1\"; status=$?; stty -g > modes-after; echo $status > status.part; mv status.part status; "
    "exec sleep 600";
const std::chrono::seconds EXIT_TIMEOUT(60);
/// Rows the player must rise above the lowest it stood: only a jump lifts it.
const int JUMP_ROWS = 2;

std::vector<std::string> inTerminal(std::vector<std::string> emulator) {
  emulator.insert(emulator.end(), {"/bin/sh", "-c", RUN_IN_TERMINAL, "run-in-terminal"});
  return emulator;
}

/// xterm with a black background, no border, 80 x 24 cells of DejaVu Sans
/// Mono, 256 colours; it reports no key releases.
std::vector<std::string> xterm() {
  return inTerminal({"xterm", "-T", "Vantrel in xterm", "-geometry", "80x24", "-b", "0", "-bg",
                     "black", "-fg", "white", "-fa", "DejaVu Sans Mono", "-fs", "11", "-tn",
                     "xterm-256color", "-e"});
}

/// kitty, which reports key presses, repeats and releases, drawn in software.
std::vector<std::string> kitty() {
  return inTerminal({"kitty",
                     "--config",
                     "NONE",
                     "-T",
                     "Vantrel in kitty",
                     "-o",
                     "font_size=11",
                     "-o",
                     "initial_window_width=80c",
                     "-o",
                     "initial_window_height=24c",
                     "-o",
                     "window_padding_width=0",
                     "-o",
                     "placement_strategy=top-left",
                     "-o",
                     "remember_window_size=no",
                     "-o",
                     "background=#000000",
                     "-o",
                     "foreground=#ffffff"});
}

/// The real game in a real terminal emulator, on an X display of its own,
/// played with real X key presses.
class TerminalEmulatorRun : public GameRun {
protected:
  explicit TerminalEmulatorRun(std::vector<std::string> emulator, const std::string &title)
      : GameRun(VN_GAME_PATH, std::move(emulator), title) {}

  std::optional<std::string> waitForFile(const std::string &name) const {
    const auto deadline = std::chrono::steady_clock::now() + EXIT_TIMEOUT;
    const fs::path path = fs::path(runFolder()) / name;
    while (!fs::exists(path)) {
      if (std::chrono::steady_clock::now() >= deadline) {
        return std::nullopt;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return test::readFile(path.string());
  }

  /// Splash, menu, P, a jump, a run with D held, the sword, and Q, which
  /// ends the program with status 0 and gives the terminal back as it was.
  void playTheGame(const std::vector<std::string> &environment) {
    launch(environment);
    ASSERT_TRUE(waitFor(showsSplash)) << lastScreen().describe();
    ASSERT_TRUE(waitFor(showsMenu)) << lastScreen().describe();
    pressKey("p");
    const std::optional<Screen> game = waitFor(showsGame);
    ASSERT_TRUE(game) << lastScreen().describe();
    keepPicture(*game, "terminal-game");

    holdKey("w");
    std::optional<int> lowest;
    const std::optional<Screen> jumped = waitFor([&lowest](const Screen &screen) {
      const std::optional<CellArea> player = playerOn(screen);
      if (!player) {
        return false;
      }
      lowest = lowest ? std::max(*lowest, player->top) : player->top;
      return player->top <= *lowest - JUMP_ROWS;
    });
    releaseKey("w");
    EXPECT_TRUE(jumped) << "W made no jump; " << lastScreen().describe();

    holdKey("d");
    EXPECT_TRUE(waitFor(playerRan)) << "D held ran no player; " << lastScreen().describe();
    releaseKey("d");
    pressKey("space");
    EXPECT_TRUE(waitFor(showsSword)) << lastScreen().describe();

    // Q gives the game up; held on, the menu that comes back quits on it too.
    holdKey("q");
    const std::optional<std::string> status = waitForFile("status");
    releaseKey("q");
    ASSERT_TRUE(status) << "the game did not end; " << log();
    EXPECT_EQ("0\n", *status) << log();
    EXPECT_EQ(*waitForFile("modes-before"), *waitForFile("modes-after"));
    // The shell's screen is back: its magenta line, and nothing of the game.
    const std::optional<Screen> shell = waitFor([](const Screen &screen) {
      return screen.shows(MAGENTA) && !screen.shows(GREEN) && !screen.shows(YELLOW);
    });
    EXPECT_TRUE(shell) << "the shell's screen did not come back; " << lastScreen().describe();
  }
};

class XtermRun : public TerminalEmulatorRun {
protected:
  XtermRun() : TerminalEmulatorRun(xterm(), "Vantrel in xterm") {}
};

// A held key is xterm's auto-repeat, released when its repeats stop.
TEST_F(XtermRun, TheGamePlaysWithRealKeysAndTheTerminalIsGivenBack) {
  // A display is there, so the terminal is asked for.
  playTheGame({"VN_PLATFORM=terminal"});
}

class KittyRun : public TerminalEmulatorRun {
protected:
  KittyRun() : TerminalEmulatorRun(kitty(), "Vantrel in kitty") {}
};

// kitty reports presses and releases; it draws with OpenGL, here Mesa's software one.
TEST_F(KittyRun, TheGamePlaysWithRealKeysAndTheTerminalIsGivenBack) {
  playTheGame({"VN_PLATFORM=terminal", "LIBGL_ALWAYS_SOFTWARE=1"});
}

} // namespace
} // namespace vn::e2e
