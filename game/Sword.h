#ifndef GAME_SWORD_H
#define GAME_SWORD_H

#include <string>

#include "vantrel/world/Object.h"

/// The player's weapon, kept beside the player. Shown, it cuts down birds;
/// shown or hidden, it stops missiles.
class Sword : public vn::Object {
public:
  static inline const std::string TYPE = "sword";
  static inline const std::string SPRITE_LABEL = "sword";
  static const int SPRITE_SLOWDOWN = 3;

  Sword();

  void show();
  void hide();
  bool isShown() const;
  void setShown(bool new_is_shown);

private:
  bool is_shown;
};

#endif
