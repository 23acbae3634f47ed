#include <SFML/Audio/Music.hpp>
#include <SFML/Audio/Sound.hpp>

#include "vantrel/platform/desktop/SfmlMusicPlayer.h"
#include "vantrel/platform/desktop/SfmlSoundPlayer.h"
#include "vantrel/resources/Music.h"
#include "vantrel/resources/Sound.h"

namespace vn {

// Only the desktop back-end makes players in this build, so each player is an
// SFML one.

sf::Sound Sound::getSfmlSound() const {
  return player ? static_cast<const SfmlSoundPlayer &>(*player).getSound() : sf::Sound();
}

sf::Music *Music::getSfmlMusic() {
  return static_cast<SfmlMusicPlayer &>(stream()).getMusic();
}

} // namespace vn
