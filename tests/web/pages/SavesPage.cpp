// A page that keeps two files in its data folder, for saves-page.test.js to
// reload: "closed.txt" counts the page's runs and is closed after each write,
// "open.txt" is written with the same count and left open while the page
// waits. The console tells the folder and what each file held at the start.

#include <emscripten.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "vantrel/core/GameDataFolder.h"

namespace {

const char *const GAME_NAME = "vantrel-saves-page";
const int WAIT_MS = 100;

/// The number in `path`, 0 when there is none.
int readCount(const std::string &path) {
  int count = 0;
  std::ifstream(path) >> count;
  return count;
}

} // namespace

int main() {
  const std::string folder = vn::gameDataFolder(GAME_NAME);
  std::printf("saves: folder %s\n", folder.c_str());
  const int runs = readCount(folder + "closed.txt");
  std::printf("saves: read closed %d open %d\n", runs, readCount(folder + "open.txt"));
  std::ofstream(folder + "closed.txt") << runs + 1 << "\n";
  std::ofstream open_file(folder + "open.txt");
  open_file << runs + 1 << std::endl;
  std::printf("saves: wrote %d\n", runs + 1);
  // Until the page is reloaded, with "open.txt" still open.
  for (;;) {
    emscripten_sleep(WAIT_MS);
  }
}
