#ifndef GAME_BACKGROUND_H
#define GAME_BACKGROUND_H

#include <string>

#include "vantrel/world/Object.h"

/// Scenery behind everything, drifting left at half the platforms' speed and
/// starting over on the right once it has passed the left edge.
class Background : public vn::Object {
public:
  static inline const std::string TYPE = "background";
  static inline const std::string SPRITE_LABEL = "background";
  static const int SPRITE_SLOWDOWN = 15;

  Background();

  int eventHandler(const vn::Event *event) override;

private:
  /// Right of the world, with the sprite's last row on the world's last row.
  void placeAtStart();
};

#endif
