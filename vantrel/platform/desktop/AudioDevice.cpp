#include "vantrel/platform/desktop/AudioDevice.h"

#include <sstream>
#include <string>

#include <SFML/Audio/SoundBuffer.hpp>
#include <SFML/System/Err.hpp>

namespace vn {

namespace {

/// What SFML says when OpenAL has no device to open.
const char *const NO_DEVICE_COMPLAINT = "Failed to open the audio device";

/// A sound buffer makes SFML open the device; what it says meanwhile is kept
/// off the standard error stream.
bool probeAudioDevice() {
  std::ostringstream complaints;
  std::streambuf *terminal = sf::err().rdbuf(complaints.rdbuf());
  { const sf::SoundBuffer probe; }
  sf::err().rdbuf(terminal);
  return complaints.str().find(NO_DEVICE_COMPLAINT) == std::string::npos;
}

} // namespace

bool hasAudioDevice() {
  static const bool found = probeAudioDevice();
  return found;
}

} // namespace vn
