/*
 * Passes playback requests on to a SoundPlayer that exists only after a successful load, so
 * `play`, `stop` and `pause` each check for it first.
 */
#include "vantrel/resources/Sound.h"

#include <utility>

#include "vantrel/core/LogManager.h"
#include "vantrel/resources/SilentAudio.h"

namespace vn {

namespace {
const char *const UNDEFINED_LABEL = "[Undefined]";
} // namespace

Sound::Sound() : label(UNDEFINED_LABEL) {}

Sound::~Sound() = default;

Sound &Sound::operator=(const Sound &other) {
  // The copy is made before the old player is freed, so assigning a sound to itself works.
  player = other.player ? other.player->copy() : nullptr;
  label = other.label;
  return *this;
}

int Sound::loadSound(std::string filename) {
  std::unique_ptr<SoundPlayer> loaded = makeSoundPlayer();
  if (!loaded->load(filename)) {
    return -1;
  }
  // Must come before the move, which leaves `loaded` null; a failed load has already returned and
  // keeps the earlier player.
  logWhenSilent(*loaded, "Sound::loadSound()");
  player = std::move(loaded);
  return 0;
}

void Sound::setLabel(std::string new_label) {
  label = std::move(new_label);
}

std::string Sound::getLabel() const {
  return label;
}

void Sound::play(bool loop) {
  LogManager::getInstance().writeLog(LOG_DETAIL, "Sound::play(): Playing sound.");
  if (player) {
    player->play(loop);
  }
}

void Sound::stop() {
  if (player) {
    player->stop();
  }
}

void Sound::pause() {
  if (player) {
    player->pause();
  }
}

} // namespace vn
