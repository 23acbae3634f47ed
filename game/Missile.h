#ifndef GAME_MISSILE_H
#define GAME_MISSILE_H

#include <string>

#include "game/Enemy.h"

/// Falls from the top row and destroys whatever it hits together with itself;
/// the sword stops it, platforms are knocked away. Every missile that goes
/// during play leaves an explosion; one that goes with the game leaves none.
class Missile : public Enemy {
public:
  static inline const std::string TYPE = "missile";
  static inline const std::string SPRITE_LABEL = "missile";
  static const int SPRITE_SLOWDOWN = 2;

  Missile();

  /// Leaves an explosion where the missile was, unless it goes with the game.
  ~Missile() override;

  /// Moves to the first free cell of the top row from a random column on.
  void placeAtEntry();

  /// Marks the missile as going with the game that ends: it leaves no
  /// explosion, which would otherwise outlive the game over the menu.
  void goWithTheGame();

protected:
  void onCollision(const vn::EventCollision *event) override;
  void onOut(const vn::EventOut *event) override;
  void onClear() override;

private:
  bool explodes;
};

#endif
