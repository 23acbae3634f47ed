#ifndef VN_PLATFORM_AUDIO_PLAYER_H
#define VN_PLATFORM_AUDIO_PLAYER_H

#include <memory>
#include <string>

namespace vn {

/// Plays one sound or one piece of music: each back-end gives its own. The
/// calls return at once while the audio plays on.
class AudioPlayer {
public:
  virtual ~AudioPlayer();

  /// Reads `filename`; false when the back-end cannot play it. A sound is
  /// read whole, music is streamed from the file.
  virtual bool load(const std::string &filename) = 0;

  /// Starts playing from where it stands, repeating until `stop` when `loop`
  /// is set; nothing before a load.
  virtual void play(bool loop) = 0;

  /// Stops and goes back to the start, or pauses where play resumes.
  ///@{
  virtual void stop() = 0;
  virtual void pause() = 0;
  ///@}

  /// Whether it plays nothing, the machine having no audio device; false
  /// unless a back-end says so.
  virtual bool isSilent() const;
};

/// A player for a sound held whole in memory; `copy` makes another that plays
/// the same samples on its own.
class SoundPlayer : public AudioPlayer {
public:
  /// Another player of the same samples, at the start and not playing.
  virtual std::unique_ptr<SoundPlayer> copy() const = 0;
};

/// The back-end's players, loaded with nothing. An audio device is opened
/// only once something is loaded.
///@{
std::unique_ptr<SoundPlayer> makeSoundPlayer();
std::unique_ptr<AudioPlayer> makeMusicPlayer();
///@}

} // namespace vn

#endif
