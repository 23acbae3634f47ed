#ifndef GAME_BIRD_H
#define GAME_BIRD_H

#include <string>

#include "game/Enemy.h"

/// Flies in from the right. Touching the player kills both, unless the player
/// is attacking and the bird is still in front; the shown sword cuts it down
/// and a new bird takes its place.
class Bird : public Enemy {
public:
  static inline const std::string TYPE = "bird";
  static inline const std::string SPRITE_LABEL = "bird";
  static const int SPRITE_SLOWDOWN = 5;
  /// Points for a bird cut down by the sword.
  static const int SWORD_POINTS = 15;

  Bird();

  /// Moves to a free cell of a random row, in a random column right of the world.
  void placeAtEntry();

protected:
  void onCollision(const vn::EventCollision *event) override;
  void onOut(const vn::EventOut *event) override;
  void onClear() override;

private:
  /// True when the contact killed the player and this bird.
  bool touchPlayer(const vn::EventCollision *event);
  /// Deletes `victim` when `sword` is a shown sword; true when it did.
  bool meetSword(const vn::Object *sword, vn::Object *victim);
};

#endif
