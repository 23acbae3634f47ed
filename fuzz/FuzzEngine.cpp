#include "FuzzEngine.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "vantrel/core/LogManager.h"
#include "vantrel/resources/ResourceManager.h"
#include "vantrel/world/Box.h"
#include "vantrel/world/WorldManager.h"

namespace fs = std::filesystem;

namespace vn::fuzz {

namespace {

const int WORLD_COLUMNS = 80;
const int WORLD_ROWS = 24;
const std::string SPRITE_SUFFIX = "-spr.txt";

fs::path &scratch() {
  static fs::path folder;
  return folder;
}

void makeScratchDirectory() {
  // In memory where there is a memory file system: every run writes a file.
  char pattern[] = "/dev/shm/vantrel-fuzz-XXXXXX";
  if (!fs::is_directory("/dev/shm")) {
    std::snprintf(pattern, sizeof(pattern), "/tmp/vantrel-fuzz-XXXXXX");
  }
  if (mkdtemp(pattern) == nullptr) {
    std::perror("mkdtemp");
    std::abort();
  }
  scratch() = pattern;
  fs::create_symlink("/dev/null", scratch() / LOGFILE_NAME);
  std::atexit([] {
    std::error_code ignored;
    fs::remove_all(scratch(), ignored);
  });
}

// The log opens its file in the working directory, which stays the caller's:
// libFuzzer reads and writes its corpus by relative names.
void startLog() {
  const fs::path previous = fs::current_path();
  fs::current_path(scratch());
  LogManager::getInstance().startUp();
  fs::current_path(previous);
}

// Every "<label>-spr.txt" of the game, under its label, so that sprite names in
// object text can find real sprites.
void loadGameSprites() {
  for (const fs::directory_entry &entry :
       fs::directory_iterator(fs::path(VN_SOURCE_DIR) / "sprites")) {
    const std::string name = entry.path().filename().string();
    if (name.size() > SPRITE_SUFFIX.size()) {
      const std::string label = name.substr(0, name.size() - SPRITE_SUFFIX.size());
      ResourceManager::getInstance().loadSprite(entry.path().string(), label);
    }
  }
}

} // namespace

void startEngine() {
  static bool started = false;
  if (started) {
    return;
  }
  started = true;
  makeScratchDirectory();
  startLog();
  ResourceManager::getInstance().startUp();
  WorldManager &world = WorldManager::getInstance();
  world.startUp();
  const Box window(Position(0, 0), WORLD_COLUMNS, WORLD_ROWS);
  world.setBoundary(window);
  world.setView(window);
  loadGameSprites();
}

std::string writeScratchFile(const std::string &name, const uint8_t *data, size_t size) {
  const fs::path path = scratch() / name;
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char *>(data), static_cast<std::streamsize>(size));
  return path.string();
}

InScratchDirectory::InScratchDirectory() : previous(fs::current_path().string()) {
  fs::current_path(scratch());
}

InScratchDirectory::~InScratchDirectory() {
  fs::current_path(previous);
}

void check(bool holds, const char *what) {
  if (!holds) {
    std::fprintf(stderr, "model check failed: %s\n", what);
    std::abort();
  }
}

} // namespace vn::fuzz
