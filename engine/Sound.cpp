#include "engine/Sound.h"

#include <utility>

#include "engine/LogManager.h"

namespace vn {

namespace {
const char *const UNDEFINED_LABEL = "[Undefined]";
const int PLAY_LOG_LEVEL = 5;
} // namespace

Sound::Sound() : label(UNDEFINED_LABEL) {}

Sound::~Sound() {
  // Let go of the samples before they are freed.
  sound.resetBuffer();
}

Sound &Sound::operator=(const Sound &other) {
  sound = other.sound;
  sound_buffer = other.sound_buffer;
  label = other.label;
  // The copied playback object still plays from the other sound's samples.
  sound.setBuffer(sound_buffer);
  return *this;
}

int Sound::loadSound(std::string filename) {
  if (!sound_buffer.loadFromFile(filename)) {
    return -1;
  }
  sound.setBuffer(sound_buffer);
  return 0;
}

void Sound::setLabel(std::string new_label) {
  label = std::move(new_label);
}

std::string Sound::getLabel() const {
  return label;
}

void Sound::play(bool loop) {
  LogManager::getInstance().writeLog(PLAY_LOG_LEVEL, "Sound::play(): Playing sound.");
  sound.play();
  sound.setLoop(loop);
}

void Sound::stop() {
  sound.stop();
}

void Sound::pause() {
  sound.pause();
}

sf::Sound Sound::getSfmlSound() const {
  return sound;
}

} // namespace vn
