/*
 * Streams music through one optional SFML object, created when a load or a request for the stream
 * finds an audio device. Until it exists, play, stop and pause do nothing.
 */
#include "vantrel/platform/desktop/SfmlMusicPlayer.h"

#include <SFML/Audio/InputSoundFile.hpp>

#include "vantrel/platform/desktop/AudioDevice.h"

namespace vn {

bool SfmlMusicPlayer::load(const std::string &filename) {
  if (!hasAudioDevice()) {
    // Read, so that a file that is no music still fails; played, it is silent.
    sf::InputSoundFile file;
    return file.openFromFile(filename);
  }
  if (!music) {
    music.emplace();
  }
  return music->openFromFile(filename);
}

void SfmlMusicPlayer::play(bool loop) {
  if (music) {
    music->play();
    // Set on every call, so playing with false ends the looping an earlier call asked for.
    music->setLoop(loop);
  }
}

void SfmlMusicPlayer::stop() {
  if (music) {
    music->stop();
  }
}

void SfmlMusicPlayer::pause() {
  if (music) {
    music->pause();
  }
}

bool SfmlMusicPlayer::isSilent() const {
  return !hasAudioDevice();
}

sf::Music *SfmlMusicPlayer::getMusic() {
  // A later load opens its file in this same object, so the pointer stays valid across loads.
  if (!music && hasAudioDevice()) {
    music.emplace();
  }
  return music ? &*music : nullptr;
}

std::unique_ptr<AudioPlayer> makeMusicPlayer() {
  return std::make_unique<SfmlMusicPlayer>();
}

} // namespace vn
