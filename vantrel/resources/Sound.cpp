#include "vantrel/resources/Sound.h"

#include <utility>

#include "vantrel/core/LogManager.h"

namespace vn {

namespace {
const char *const UNDEFINED_LABEL = "[Undefined]";
} // namespace

Sound::Sound() : label(UNDEFINED_LABEL) {}

Sound::~Sound() {
  // Let go of the samples before they are freed.
  sound.reset();
}

Sound &Sound::operator=(const Sound &other) {
  sound = other.sound;
  sound_buffer = other.sound_buffer;
  label = other.label;
  // The copied playback object still plays from the other sound's samples.
  if (sound) {
    sound->setBuffer(*sound_buffer);
  }
  return *this;
}

int Sound::loadSound(std::string filename) {
  sf::SoundBuffer samples;
  if (!samples.loadFromFile(filename)) {
    return -1;
  }
  sound.reset();
  sound_buffer = std::move(samples);
  sound.emplace(*sound_buffer);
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
  if (sound) {
    sound->play();
    sound->setLoop(loop);
  }
}

void Sound::stop() {
  if (sound) {
    sound->stop();
  }
}

void Sound::pause() {
  if (sound) {
    sound->pause();
  }
}

sf::Sound Sound::getSfmlSound() const {
  return sound ? *sound : sf::Sound();
}

} // namespace vn
