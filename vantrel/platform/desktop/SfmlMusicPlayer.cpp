/*
 * Passes each call on to one sf::Music, which reads the file piece by piece while playing, so the
 * file must stay available after load().
 */
#include "vantrel/platform/desktop/SfmlMusicPlayer.h"

namespace vn {

bool SfmlMusicPlayer::load(const std::string &filename) {
  return music.openFromFile(filename);
}

void SfmlMusicPlayer::play(bool loop) {
  music.play();
  music.setLoop(loop);
}

void SfmlMusicPlayer::stop() {
  music.stop();
}

void SfmlMusicPlayer::pause() {
  music.pause();
}

sf::Music &SfmlMusicPlayer::getMusic() {
  return music;
}

std::unique_ptr<AudioPlayer> makeMusicPlayer() {
  return std::make_unique<SfmlMusicPlayer>();
}

} // namespace vn
