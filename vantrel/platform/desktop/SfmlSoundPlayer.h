#ifndef VN_DESKTOP_SFML_SOUND_PLAYER_H
#define VN_DESKTOP_SFML_SOUND_PLAYER_H

#include <optional>

#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>

#include "vantrel/platform/AudioPlayer.h"

namespace vn {

/// A sound held whole in an SFML sound buffer and played by an SFML sound.
class SfmlSoundPlayer : public SoundPlayer {
public:
  SfmlSoundPlayer();
  /// Plays the same samples as `other`, from a copy of its own.
  SfmlSoundPlayer(const SfmlSoundPlayer &other);
  SfmlSoundPlayer &operator=(const SfmlSoundPlayer &) = delete;
  ~SfmlSoundPlayer() override;

  bool load(const std::string &filename) override;
  void play(bool loop) override;
  void stop() override;
  void pause() override;
  /// Without an audio device: loads only read the file, and nothing plays.
  bool isSilent() const override;
  std::unique_ptr<SoundPlayer> copy() const override;

  /// A copy of the playback object (a silent one before a load).
  sf::Sound getSound() const;

private:
  // Made by the first successful load: an audio device is opened only once
  // something is really loaded.
  std::optional<sf::SoundBuffer> samples;
  std::optional<sf::Sound> sound;
};

} // namespace vn

#endif
