#ifndef GAME_POINTS_H
#define GAME_POINTS_H

#include <string>

#include "vantrel/world/ViewObject.h"

/// The score display. It also calls in the enemies: each new score decides
/// whether missiles and birds appear.
class Points : public vn::ViewObject {
public:
  /// The label shown, and the tag of every view event that changes the score.
  static inline const std::string SCORE_TAG = "Score: ";

  Points();

  int eventHandler(const vn::Event *event) override;
};

#endif
