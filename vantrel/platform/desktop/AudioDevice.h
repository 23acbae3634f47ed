#ifndef VN_DESKTOP_AUDIO_DEVICE_H
#define VN_DESKTOP_AUDIO_DEVICE_H

namespace vn {

/// Whether the machine has an audio device for SFML's audio to open; asked
/// of OpenAL once, the first time. Without one (a server, say), SFML would
/// complain on the standard error stream at every sound made and played, so
/// the players play nothing and touch no SFML audio object.
bool hasAudioDevice();

} // namespace vn

#endif
