/*
 * Plays one piece of music through a platform player. Loading or playing makes the player when
 * there is none yet; stopping and pausing then do nothing.
 */
#include "vantrel/resources/Music.h"

#include <utility>

#include "vantrel/core/LogManager.h"
#include "vantrel/resources/SilentAudio.h"

namespace vn {

namespace {
const char *const UNDEFINED_LABEL = "[Undefined]";
} // namespace

Music::Music() : label(UNDEFINED_LABEL) {}

Music::~Music() = default;

int Music::loadMusic(std::string filename) {
  // A failed load keeps the player, and a later load uses it again.
  if (!stream().load(filename)) {
    return -1;
  }
  logWhenSilent(stream(), "Music::loadMusic()");
  return 0;
}

void Music::setLabel(std::string new_label) {
  label = std::move(new_label);
}

std::string Music::getLabel() const {
  return label;
}

void Music::play(bool loop) {
  LogManager::getInstance().writeLog(LOG_DETAIL, "Music::play(): Playing music.");
  stream().play(loop);
}

void Music::stop() {
  if (player) {
    player->stop();
  }
}

void Music::pause() {
  if (player) {
    player->pause();
  }
}

AudioPlayer &Music::stream() {
  // Made once and kept, so that playing reaches the player that loaded the file.
  if (!player) {
    player = makeMusicPlayer();
  }
  return *player;
}

} // namespace vn
