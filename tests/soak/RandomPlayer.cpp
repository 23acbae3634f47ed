#include "soak/RandomPlayer.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>

namespace vn::soak {

namespace {

const char *const WINDOW_TITLE = "Vantrel";
const char *const GAME_KEYS[] = {"a", "d", "w", "s", "space"};
const char *const START_KEY = "p";
const char *const QUIT_KEY = "q";

/// A person's pace: a decision every few frames.
const std::chrono::milliseconds THINKING_TIME(60);
const std::chrono::milliseconds QUIT_PAUSE(500);

/// Odds in a thousand, per decision, that a held key is let go, that a free
/// key goes down, and that the menu is left for a new game.
const unsigned int RELEASE_ODDS = 150;
const unsigned int PRESS_ODDS = 100;
const unsigned int START_ODDS = 200;
const unsigned int ODDS_OUT_OF = 1000;

} // namespace

RandomPlayer::RandomPlayer(const test::XvfbServer &server, unsigned int seed, WorldSampler &sampler)
    : xdotool(server), generator(seed), sampler(sampler), thread([this] { play(); }) {}

RandomPlayer::~RandomPlayer() {
  join();
}

void RandomPlayer::join() {
  if (thread.joinable()) {
    thread.join();
  }
}

void RandomPlayer::play() {
  try {
    xdotool.focus(xdotool.findWindow(WINDOW_TITLE));
    while (!sampler.enoughPlayed() && !sampler.hasEnded()) {
      playAStep();
      std::this_thread::sleep_for(THINKING_TIME);
    }
    quit();
  } catch (const std::exception &error) {
    // The game would wait for keys for ever: end the whole run.
    std::fprintf(stderr, "The random player failed: %s\n", error.what());
    std::_Exit(EXIT_FAILURE);
  }
}

void RandomPlayer::playAStep() {
  if (!sampler.inGame()) {
    if (chance(START_ODDS)) {
      xdotool.keyDown(START_KEY);
      xdotool.keyUp(START_KEY);
    }
    return;
  }
  for (const char *key : GAME_KEYS) {
    const bool down = held.count(key) > 0;
    if (down && chance(RELEASE_ODDS)) {
      xdotool.keyUp(key);
      held.erase(key);
    } else if (!down && chance(PRESS_ODDS)) {
      xdotool.keyDown(key);
      held.insert(key);
    }
  }
}

void RandomPlayer::quit() {
  for (const std::string &key : held) {
    xdotool.keyUp(key);
  }
  held.clear();
  while (!sampler.hasEnded()) {
    xdotool.keyDown(QUIT_KEY);
    xdotool.keyUp(QUIT_KEY);
    std::this_thread::sleep_for(QUIT_PAUSE);
  }
}

bool RandomPlayer::chance(unsigned int odds) {
  return generator() % ODDS_OUT_OF < odds;
}

} // namespace vn::soak
