#ifndef VN_SOUND_H
#define VN_SOUND_H

#include <memory>
#include <string>

#include "vantrel/platform/AudioPlayer.h"

namespace sf {
class Sound;
}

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

  /// A copy of the SFML playback object (a silent one before a load); in the
  /// desktop build only.
  sf::Sound getSfmlSound() const;

private:
  // Made by the first successful load: an audio device is opened only by a
  // game that really loads sounds, and unused table entries hold no source.
  std::unique_ptr<SoundPlayer> player;
  std::string label;
};

} // namespace vn

#endif
