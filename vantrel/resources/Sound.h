#ifndef VN_SOUND_H
#define VN_SOUND_H

#include <optional>
#include <string>

#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>

namespace vn {

/// A sound effect held whole in memory, played as often as wanted.
class Sound {
public:
  Sound();
  ~Sound();
  Sound(const Sound &) = delete;

  /// Copies the playback object, the samples and the label, and plays from
  /// its own copy of the samples afterwards.
  Sound &operator=(const Sound &other);

  /// 0 when the samples of `filename` were read, -1 otherwise.
  int loadSound(std::string filename);

  /// The name the resource manager finds the sound by; "[Undefined]" until set.
  ///@{
  void setLabel(std::string new_label);
  std::string getLabel() const;
  ///@}

  /// Starts the sound, repeating it until `stop` when `loop` is set; returns at
  /// once while the sound plays on. Before a successful load it does nothing.
  void play(bool loop);

  /// Stops playing, or pauses where play resumes; nothing before a load.
  ///@{
  void stop();
  void pause();
  ///@}

  /// A copy of the playback object (a silent one before a load).
  sf::Sound getSfmlSound() const;

private:
  // Made by the first successful load: an audio device is opened only by a
  // game that really loads sounds, and unused table entries hold no source.
  std::optional<sf::Sound> sound;
  std::optional<sf::SoundBuffer> sound_buffer;
  std::string label;
};

} // namespace vn

#endif
