#ifndef GAME_PLATFORM_H
#define GAME_PLATFORM_H

#include <string>

#include "vantrel/world/Object.h"

/// A ledge drifting to the left. It starts at a scatter position given by its
/// number and, once past the left edge, re-enters from the right for a point.
class Platform : public vn::Object {
public:
  static inline const std::string TYPE = "platform";
  static inline const std::string SPRITE_LABEL = "platform";
  static const int SPRITE_SLOWDOWN = 3;
  /// Platforms in a game, numbered from 1.
  static const int COUNT = 19;
  /// Points for a platform leaving the world on the left.
  static const int OUT_POINTS = 1;

  explicit Platform(int number);

  int eventHandler(const vn::Event *event) override;

  /// Moves to the first free cell from the column that `number` scatters to,
  /// on a random row of the lower part of the world.
  void placeByNumber(int number);

  /// Moves to the first free cell from a random column right of the world, on
  /// a random row of its lower half.
  void placeAtEntry();

private:
  void onOut();
  void onClear();

  int platform_number;
};

#endif
