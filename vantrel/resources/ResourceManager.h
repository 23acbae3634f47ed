#ifndef VN_RESOURCE_MANAGER_H
#define VN_RESOURCE_MANAGER_H

#include <array>
#include <memory>
#include <string>

#include "vantrel/core/Manager.h"
#include "vantrel/resources/Music.h"
#include "vantrel/resources/Sound.h"

namespace vn {

class Sprite;

const int MAX_SPRITES = 1000;
const int MAX_SOUNDS = 128;
const int MAX_MUSICS = 128;

/// Loads sprites from sprite files, sounds and music from audio files, and
/// hands them out by label. Owns everything it loaded.
class ResourceManager : public Manager {
public:
  static ResourceManager &getInstance();

  ~ResourceManager() override;
  int startUp() override;
  void shutDown() override;

  int loadSprite(std::string filename, std::string label);
  /// The first sprite loaded under `label`, or null.
  Sprite *getSprite(std::string label) const;
  int unloadSprite(std::string label);

  int loadSound(std::string filename, std::string label);
  /// Points into the table: after unloading an earlier sound it points at the
  /// sound that moved into its place.
  Sound *getSound(std::string label);
  int unloadSound(std::string label);

  int loadMusic(std::string filename, std::string label);
  Music *getMusic(std::string label);
  /// Hides the music from `getMusic`; its entry stays used until the next start-up.
  int unloadMusic(std::string label);

private:
  ResourceManager();
  int refuseWhenStopped() const;

  std::array<std::unique_ptr<Sprite>, MAX_SPRITES> sprites;
  int sprite_count;
  std::array<Sound, MAX_SOUNDS> sounds;
  int sound_count;
  std::array<Music, MAX_MUSICS> musics;
  int music_count;
};

} // namespace vn

#endif
