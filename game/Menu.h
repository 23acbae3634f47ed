#ifndef GAME_MENU_H
#define GAME_MENU_H

#include <string>

#include "vantrel/world/ViewObject.h"

/// The title screen: P starts a game, Q quits. It lives for the whole program
/// and is only switched off while a game runs.
class Menu : public vn::ViewObject {
public:
  static inline const std::string TYPE = "menu";
  static inline const std::string SPRITE_LABEL = "menu";
  static const int SPRITE_SLOWDOWN = 15;

  Menu();

  /// 1 for every keyboard event, 0 for anything else.
  int eventHandler(const vn::Event *event) override;

  /// Draws the menu's picture like any object, not as a labelled number.
  void draw() override;
};

#endif
