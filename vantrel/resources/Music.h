#ifndef VN_MUSIC_H
#define VN_MUSIC_H

#include <memory>
#include <string>

#include <SFML/Audio/Music.hpp>

namespace vn {

/// A piece of music streamed from its file while it plays.
class Music {
public:
  Music();
  Music(const Music &) = delete;
  Music &operator=(const Music &) = delete;

  /// 0 when `filename` opens as a stream, -1 otherwise.
  int loadMusic(std::string filename);

  void setLabel(std::string new_label);
  std::string getLabel() const;

  /// Starts the music, repeating it until `stop` when `loop` is set.
  void play(bool loop);
  void stop();
  void pause();

  /// The stream itself, not a copy.
  sf::Music *getSfmlMusic();

private:
  // Made on first use: unused table entries open no audio device.
  sf::Music &stream();

  std::unique_ptr<sf::Music> music;
  std::string label;
};

} // namespace vn

#endif
