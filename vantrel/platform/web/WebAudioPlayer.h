#ifndef VN_PLATFORM_WEB_WEB_AUDIO_PLAYER_H
#define VN_PLATFORM_WEB_WEB_AUDIO_PLAYER_H

#include <memory>
#include <string>

#include "vantrel/platform/AudioPlayer.h"

namespace vn {

/// Plays a sound or music through the page's WebAudio: the file, preloaded
/// with the page, is decoded whole, and playing waits for the decoding and
/// for the player's first key or click. Sounds and music are alike here.
class WebAudioPlayer : public SoundPlayer {
public:
  WebAudioPlayer();
  ~WebAudioPlayer() override;
  WebAudioPlayer(const WebAudioPlayer &) = delete;
  WebAudioPlayer &operator=(const WebAudioPlayer &) = delete;

  /// False for a file that cannot be read or holds no WAV, Ogg or FLAC
  /// audio, as on the desktop; a browser without WebAudio takes the rest.
  bool load(const std::string &filename) override;
  void play(bool loop) override;
  void stop() override;
  void pause() override;
  std::unique_ptr<SoundPlayer> copy() const override;

private:
  explicit WebAudioPlayer(int new_player);

  /// The page's handle of this player.
  int player;
};

} // namespace vn

#endif
