// The terminal back-end's cost a frame: bytes written and processor time,
// writing only the cells that changed (painted) against writing the whole
// screen (per-cell), for the real game in play and for a full 80 x 24 redraw
// of changing characters. The terminal is a pseudo-terminal whose output a
// thread reads and drops, as a terminal emulator would take it.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>

#include <pty.h>
#include <unistd.h>

#include "game/Game.h"
#include "vantrel/core/Config.h"
#include "vantrel/core/GameManager.h"
#include "vantrel/graphics/GraphicsManager.h"
#include "vantrel/platform/terminal/TerminalCellSurface.h"
#include "vantrel/world/Object.h"
#include "vantrel/world/ObjectList.h"
#include "vantrel/world/ObjectListIterator.h"
#include "vantrel/world/WorldManager.h"

namespace {

const int COLUMNS = 80;
const int ROWS = 24;

/// A pseudo-terminal of 80 x 24 cells as standard input and output, in a
/// scratch folder that holds the game's sprites, for the whole program.
class BenchTerminal {
public:
  BenchTerminal() {
    winsize size{};
    size.ws_col = COLUMNS;
    size.ws_row = ROWS;
    int terminal = -1;
    if (openpty(&master, &terminal, nullptr, nullptr, &size) != 0) {
      std::abort();
    }
    // The figures still go where standard output went.
    const int figures = dup(STDOUT_FILENO);
    report.open("/proc/self/fd/" + std::to_string(figures));
    std::cout.rdbuf(report.rdbuf());
    dup2(terminal, STDIN_FILENO);
    dup2(terminal, STDOUT_FILENO);
    close(terminal);
    reader = std::thread([this] {
      char bytes[65536];
      while (read(master, bytes, sizeof(bytes)) > 0) {
      }
    });
    reader.detach();
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("vantrel-terminal-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    std::filesystem::create_directory_symlink(std::filesystem::path(VN_SOURCE_DIR) / "sprites",
                                              folder / "sprites");
    std::filesystem::current_path(folder);
    // xterm's 256 colours, the commonest terminal that says nothing of 24-bit colour.
    setenv("TERM", "xterm-256color", 1);
    unsetenv("COLORTERM");
    vn::Config::getInstance().setPlatform(vn::SURFACE_TERMINAL);
    vn::Config::getInstance().setRandomSeed(7);
    if (vn::GameManager::getInstance().startUp() != 0 || loadGameSprites() != 0) {
      std::abort();
    }
  }

private:
  int master = -1;
  std::thread reader;
  std::ofstream report;
};

vn::TerminalCellSurface &surface() {
  static BenchTerminal terminal;
  return *static_cast<vn::TerminalCellSurface *>(vn::GraphicsManager::getInstance().getSurface());
}

vn::DrawingPath pathOf(const benchmark::State &state) {
  return state.range(0) == 0 ? vn::DRAWING_PAINTED : vn::DRAWING_PER_CELL;
}

/// Runs `frame` once an iteration and counts the bytes each frame wrote.
template <typename Frame> void measureFrames(benchmark::State &state, Frame frame) {
  vn::TerminalCellSurface &terminal = surface();
  vn::GraphicsManager::getInstance().setDrawingPath(pathOf(state));
  double bytes = 0;
  for (auto _ : state) {
    frame();
    bytes += static_cast<double>(terminal.getLastFrameBytes());
  }
  state.counters["bytes_per_frame"] = bytes / static_cast<double>(state.iterations());
  state.SetLabel(pathOf(state) == vn::DRAWING_PAINTED ? "changed cells" : "whole screen");
}

// Every cell a new character each frame, in colours that change with it.
void BM_TerminalFullRedraw(benchmark::State &state) {
  int frame_number = 0;
  measureFrames(state, [&frame_number] {
    vn::GraphicsManager &graphics = vn::GraphicsManager::getInstance();
    for (int row = 0; row < ROWS; row++) {
      for (int column = 0; column < COLUMNS; column++) {
        const int value = column + row + frame_number;
        graphics.drawCh(vn::Position(column, row), static_cast<char>('!' + value % 90),
                        static_cast<vn::Color>(1 + value % 7));
      }
    }
    graphics.refreshDisplay();
    frame_number++;
  });
}
BENCHMARK(BM_TerminalFullRedraw)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

/// Whether the player is lost, and the objects of the lost game are deleted.
bool endLostGame() {
  vn::WorldManager &world = vn::WorldManager::getInstance();
  const vn::ObjectList objects = world.getAllObjects(true);
  for (vn::ObjectListIterator each(&objects); !each.isDone(); each.next()) {
    if (each.currentObject()->getType() == "player") {
      return false;
    }
  }
  for (vn::ObjectListIterator each(&objects); !each.isDone(); each.next()) {
    world.markForDelete(each.currentObject());
  }
  world.update();
  return true;
}

// The game's own steps, a new game whenever the player is lost.
void BM_TerminalGameInPlay(benchmark::State &state) {
  measureFrames(state, [] {
    if (endLostGame()) {
      startGame();
    }
    vn::GameManager::getInstance().step();
  });
}
BENCHMARK(BM_TerminalGameInPlay)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
