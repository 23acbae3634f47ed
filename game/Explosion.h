#ifndef GAME_EXPLOSION_H
#define GAME_EXPLOSION_H

#include <string>

#include "vantrel/world/Object.h"

/// What a missile leaves behind: plays its sprite once, one frame per step,
/// and goes.
class Explosion : public vn::Object {
public:
  static inline const std::string TYPE = "explosion";
  static inline const std::string SPRITE_LABEL = "explosion";

  Explosion();

  int eventHandler(const vn::Event *event) override;

private:
  int steps_left;
};

#endif
