// A turn-based walk through a seeded cave: the arrows step, Space waits, T
// throws a knife at the nearest goblin in sight, Q quits. What the @ sees is
// bright, what it saw before is blue, the rest is dark; goblins close in
// along a Dijkstra map of the way to the @.
//
//   vantrel-example-caves [--seed N]
//
// The same seed digs the same cave and places the same goblins.

#include <vantrel/vantrel.h>

#include "CaveWalk.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const std::uint64_t DEFAULT_SEED = 2026;

/// The seed that "--seed N" gives, DEFAULT_SEED without it; false for
/// anything else.
bool readSeed(int argc, char **argv, std::uint64_t &seed) {
  seed = DEFAULT_SEED;
  if (argc == 1) {
    return true;
  }
  if (argc != 3 || std::strcmp(argv[1], "--seed") != 0) {
    return false;
  }
  char *end = nullptr;
  seed = std::strtoull(argv[2], &end, 10);
  return *argv[2] != '\0' && *argv[2] != '-' && *end == '\0';
}

} // namespace

int main(int argc, char **argv) {
  std::uint64_t seed = 0;
  if (!readSeed(argc, argv, seed)) {
    std::fprintf(stderr, "usage: %s [--seed N]   (N a whole number from 0)\n", argv[0]);
    return 2;
  }
  vn::GameManager &game = vn::GameManager::getInstance();
  if (game.startUp() != 0) {
    game.shutDown(); // the reason is on the terminal and in vantrel.log
    return 1;
  }
  new caves::CaveWalk(seed); // the world owns its objects and deletes them when it shuts down
  game.run();
  game.shutDown();
  return 0;
}
