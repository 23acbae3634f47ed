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

/// How many sprites, sounds and pieces of music the manager holds at once.
///@{
const int MAX_SPRITES = 1000;
const int MAX_SOUNDS = 128;
const int MAX_MUSICS = 128;
///@}

/// Loads sprites from sprite files, sounds and music from audio files, and
/// hands them out by label. Owns everything it loaded.
class ResourceManager : public Manager {
public:
  /// The one resource manager, made on first use.
  static ResourceManager &getInstance();

  ~ResourceManager() override;
  int startUp() override;
  void shutDown() override;

  /// Reads the sprite file `filename` and keeps the sprite under `label`.
  /// Returns 0, or -1 when stopped, when the table is full, when the file
  /// cannot be opened or breaks the format; every problem is logged with its
  /// line number, and a failed load keeps nothing.
  int loadSprite(std::string filename, std::string label);
  /// The first sprite loaded under `label`, or null.
  Sprite *getSprite(std::string label) const;
  /// Deletes the first sprite under `label`; later sprites move down one
  /// entry. -1 when stopped or when no sprite has the label.
  int unloadSprite(std::string label);

  /// Loads a whole audio file as a sound under `label`; -1 when stopped, when
  /// the table is full or when the audio library cannot read the file.
  int loadSound(std::string filename, std::string label);
  /// Points into the table: after unloading an earlier sound it points at the
  /// sound that moved into its place.
  Sound *getSound(std::string label);
  /// Stops and removes the first sound under `label`; later sounds move down
  /// one entry. -1 when stopped or when no sound has the label.
  int unloadSound(std::string label);

  /// Opens an audio file to be streamed as music under `label`; -1 when
  /// stopped, when the table is full, for an empty label, or when the audio
  /// library cannot open the file.
  int loadMusic(std::string filename, std::string label);
  /// The first music under `label`, or null (and a log line).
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
