#ifndef VN_DESKTOP_SFML_MUSIC_PLAYER_H
#define VN_DESKTOP_SFML_MUSIC_PLAYER_H

#include <SFML/Audio/Music.hpp>

#include "vantrel/platform/AudioPlayer.h"

namespace vn {

/// Music streamed from its file by an SFML music object.
class SfmlMusicPlayer : public AudioPlayer {
public:
  bool load(const std::string &filename) override;
  void play(bool loop) override;
  void stop() override;
  void pause() override;

  /// The stream itself, not a copy.
  sf::Music &getMusic();

private:
  sf::Music music;
};

} // namespace vn

#endif
