#include "vantrel/platform/desktop/SfmlSoundPlayer.h"

#include <utility>

#include <SFML/Audio/InputSoundFile.hpp>

#include "vantrel/platform/desktop/AudioDevice.h"

namespace vn {

SfmlSoundPlayer::SfmlSoundPlayer() = default;

SfmlSoundPlayer::SfmlSoundPlayer(const SfmlSoundPlayer &other)
    : samples(other.samples), sound(other.sound) {
  // The copied playback object still plays from the other player's samples.
  if (sound) {
    sound->setBuffer(*samples);
  }
}

SfmlSoundPlayer::~SfmlSoundPlayer() {
  // Let go of the samples before they are freed.
  sound.reset();
}

bool SfmlSoundPlayer::load(const std::string &filename) {
  if (!hasAudioDevice()) {
    // Read, so that a file that is no sound still fails; played, it is silent.
    sf::InputSoundFile file;
    return file.openFromFile(filename);
  }
  sf::SoundBuffer loaded;
  if (!loaded.loadFromFile(filename)) {
    return false;
  }
  sound.reset();
  samples = std::move(loaded);
  sound.emplace(*samples);
  return true;
}

void SfmlSoundPlayer::play(bool loop) {
  if (sound) {
    sound->play();
    sound->setLoop(loop);
  }
}

void SfmlSoundPlayer::stop() {
  if (sound) {
    sound->stop();
  }
}

void SfmlSoundPlayer::pause() {
  if (sound) {
    sound->pause();
  }
}

bool SfmlSoundPlayer::isSilent() const {
  return !hasAudioDevice();
}

std::unique_ptr<SoundPlayer> SfmlSoundPlayer::copy() const {
  return std::make_unique<SfmlSoundPlayer>(*this);
}

sf::Sound SfmlSoundPlayer::getSound() const {
  // The copy still points at this player's samples.
  return sound ? *sound : sf::Sound();
}

std::unique_ptr<SoundPlayer> makeSoundPlayer() {
  return std::make_unique<SfmlSoundPlayer>();
}

} // namespace vn
