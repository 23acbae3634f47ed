#ifndef VN_SOAK_RANDOM_PLAYER_H
#define VN_SOAK_RANDOM_PLAYER_H

#include <random>
#include <set>
#include <string>
#include <thread>

#include "e2e/Xdotool.h"
#include "soak/WorldSampler.h"
#include "support/desktop/XvfbServer.h"

namespace vn::soak {

/// A player with a fixed seed who presses real keys (X key events through
/// xdotool) on its own thread: in a game it holds and lets go of the moving,
/// jumping, ducking and sword keys at random; in the menu it starts a new game
/// with P. Once the sampler has seen enough frames it lets go of every key and
/// quits with Q (giving up the game, then leaving the menu).
class RandomPlayer {
public:
  RandomPlayer(const test::XvfbServer &server, unsigned int seed, WorldSampler &sampler);
  ~RandomPlayer();
  RandomPlayer(const RandomPlayer &) = delete;
  RandomPlayer &operator=(const RandomPlayer &) = delete;

  /// Waits for the player to have quit.
  void join();

private:
  void play();
  void playAStep();
  void quit();
  bool chance(unsigned int odds);

  e2e::Xdotool xdotool;
  std::mt19937 generator;
  WorldSampler &sampler;
  std::set<std::string> held;
  std::thread thread;
};

} // namespace vn::soak

#endif
