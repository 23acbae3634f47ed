/*
 * Plays audio by passing an integer handle to the page's functions, after checking how the file
 * begins. Each object owns one handle, new or made by `vn_audio_copy`, and frees it in its
 * destructor, so two objects must not share one.
 */
#include "vantrel/platform/web/WebAudioPlayer.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" {
int vn_audio_new();
void vn_audio_load(int player, const char *bytes, int length);
int vn_audio_copy(int player);
void vn_audio_play(int player, int loop);
void vn_audio_pause(int player);
void vn_audio_stop(int player);
void vn_audio_free(int player);
}

namespace vn {

namespace {
// How the audio files the desktop plays begin.
const std::string AUDIO_SIGNATURES[] = {"RIFF", "OggS", "fLaC"};

bool isAudio(const std::vector<char> &bytes) {
  for (const std::string &signature : AUDIO_SIGNATURES) {
    // Strictly greater, so a file holding nothing but the four signature bytes is refused.
    if (bytes.size() > signature.size() &&
        std::equal(signature.begin(), signature.end(), bytes.begin())) {
      return true;
    }
  }
  return false;
}
} // namespace

WebAudioPlayer::WebAudioPlayer() : player(vn_audio_new()) {}

WebAudioPlayer::WebAudioPlayer(int new_player) : player(new_player) {}

WebAudioPlayer::~WebAudioPlayer() {
  vn_audio_free(player);
}

bool WebAudioPlayer::load(const std::string &filename) {
  std::ifstream file(filename, std::ios::binary);
  // A file that cannot be opened gives an empty vector, which `isAudio` refuses, so no separate
  // check is needed.
  const std::vector<char> bytes((std::istreambuf_iterator<char>(file)),
                                std::istreambuf_iterator<char>());
  if (!isAudio(bytes)) {
    return false;
  }
  // `bytes` is freed when `load` returns, so the page has to take what it needs during this call.
  vn_audio_load(player, bytes.data(), static_cast<int>(bytes.size()));
  return true;
}

void WebAudioPlayer::play(bool loop) {
  vn_audio_play(player, loop ? 1 : 0);
}

void WebAudioPlayer::stop() {
  vn_audio_stop(player);
}

void WebAudioPlayer::pause() {
  vn_audio_pause(player);
}

std::unique_ptr<SoundPlayer> WebAudioPlayer::copy() const {
  // `make_unique` cannot reach the private constructor that adopts a handle, hence the plain
  // `new`.
  return std::unique_ptr<SoundPlayer>(new WebAudioPlayer(vn_audio_copy(player)));
}

std::unique_ptr<SoundPlayer> makeSoundPlayer() {
  return std::make_unique<WebAudioPlayer>();
}

std::unique_ptr<AudioPlayer> makeMusicPlayer() {
  return std::make_unique<WebAudioPlayer>();
}

} // namespace vn
