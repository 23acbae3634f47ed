#ifndef VN_MUSIC_H
#define VN_MUSIC_H

#include <memory>
#include <string>

#include "vantrel/platform/AudioPlayer.h"

namespace sf {
class Music;
}

namespace vn {

/// A piece of music streamed from its file while it plays.
class Music {
public:
  Music();
  ~Music();
  Music(const Music &) = delete;
  Music &operator=(const Music &) = delete;

  /// 0 when `filename` opens as a stream, -1 otherwise.
  int loadMusic(std::string filename);

  /// The name the resource manager finds the music by; "[Undefined]" until set.
  ///@{
  void setLabel(std::string new_label);
  std::string getLabel() const;
  ///@}

  /// Starts the music, repeating it until `stop` when `loop` is set; returns at
  /// once while the music plays on.
  void play(bool loop);

  /// Stops playing, or pauses where play resumes.
  ///@{
  void stop();
  void pause();
  ///@}

  /// The SFML stream itself, not a copy; in the desktop build only.
  sf::Music *getSfmlMusic();

private:
  // Made on first use: unused table entries open no audio device.
  AudioPlayer &stream();

  std::unique_ptr<AudioPlayer> player;
  std::string label;
};

} // namespace vn

#endif
