#ifndef VN_DESKTOP_SFML_MUSIC_PLAYER_H
#define VN_DESKTOP_SFML_MUSIC_PLAYER_H

#include <optional>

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
  /// Without an audio device: loads only read the file, and nothing plays.
  bool isSilent() const override;

  /// The stream itself, not a copy; null without an audio device.
  sf::Music *getMusic();

private:
  // Made on the first load: an SFML music object talks to the audio device.
  std::optional<sf::Music> music;
};

} // namespace vn

#endif
