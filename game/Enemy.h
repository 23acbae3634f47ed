#ifndef GAME_ENEMY_H
#define GAME_ENEMY_H

#include <string>

#include "vantrel/world/Object.h"

namespace vn {
class EventCollision;
class EventOut;
class EventStep;
} // namespace vn

/// Base of birds and missiles: turns the four events an enemy cares about
/// into four operations, each doing nothing here.
class Enemy : public vn::Object {
public:
  static inline const std::string TYPE = "enemy";

  Enemy();

  int eventHandler(const vn::Event *event) override;

protected:
  virtual void onStep(const vn::EventStep *event);
  virtual void onCollision(const vn::EventCollision *event);
  virtual void onOut(const vn::EventOut *event);
  virtual void onClear();
};

#endif
