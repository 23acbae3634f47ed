#ifndef VN_RESOURCE_MANAGER_H
#define VN_RESOURCE_MANAGER_H

#include <string>

#include "engine/Manager.h"

namespace vn {

class Sprite;

const int MAX_SPRITES = 1000;

/// Loads sprites from sprite files and hands them out by label. Owns every
/// sprite it loaded.
class ResourceManager : public Manager {
public:
  static ResourceManager &getInstance();

  int startUp() override;
  void shutDown() override;

  int loadSprite(std::string filename, std::string label);
  Sprite *getSprite(std::string label) const;
  int unloadSprite(std::string label);

private:
  ResourceManager();

  Sprite *sprites[MAX_SPRITES];
  int sprite_count;
};

} // namespace vn

#endif
