#ifndef GAME_PLAYER_H
#define GAME_PLAYER_H

#include <string>

#include "vantrel/world/Object.h"
#include "vantrel/world/Position.h"

namespace vn {
class EventCollision;
class EventKeyboard;
class EventOut;
class EventStep;
} // namespace vn

class Sword;

/// The figure the user steers: runs, jumps off platforms, ducks and swings its
/// sword. Its deletion ends the game and brings the menu back.
class Player : public vn::Object {
public:
  static inline const std::string TYPE = "player";
  static inline const std::string SPRITE_LABEL = "player";
  static inline const std::string DUCK_SPRITE_LABEL = "player-duck";
  static const int SPRITE_SLOWDOWN = 3;
  /// Points for leaving the world, at any edge.
  static const int OUT_POINTS = 50;
  /// The column the player returns to after leaving on the right or the top.
  static const int RETURN_COLUMN = 5;

  Player();

  /// Ends the game: the menu comes back, everything else goes, its missiles
  /// without leaving explosions.
  ~Player() override;

  int eventHandler(const vn::Event *event) override;

  int getJumpCount() const;
  void setJumpCount(int new_jump_count);
  bool isAttacking() const;
  void setAttacking(bool new_is_attacking);

private:
  void onStep(const vn::EventStep *event);
  void onKeyboard(const vn::EventKeyboard *event);
  void onCollision(const vn::EventCollision *event);
  void onOut(const vn::EventOut *event);

  void endGameWhenLost();
  bool isOutsideWorld() const;
  bool isLostAt(vn::Position where) const;
  void addOutPoints();
  void clearScreen();

  void jump();
  void runLeft();
  void runRight();
  void duck(int keyboard_action);
  void attack();
  void countDownAttack();
  void fall();
  void drift();
  void changeSprite(const std::string &label);

  int jump_count;
  int attack_countdown;
  bool is_attacking;
  Sword *sword;
};

#endif
