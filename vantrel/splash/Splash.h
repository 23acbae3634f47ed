#ifndef VN_SPLASH_H
#define VN_SPLASH_H

#include <initializer_list>
#include <memory>

#include "vantrel/graphics/Color.h"
#include "vantrel/resources/Sprite.h"
#include "vantrel/world/Object.h"

namespace vn {

/// Shows the engine's opening sequence by running the game loop once, until
/// the splash objects end it. 0 when it ran, -1 when the game manager has not
/// been started.
int splash();

/// A sprite drawn in code, one frame per picture. Each picture is `height`
/// rows of `width` characters, top row first.
std::unique_ptr<Sprite> buildSprite(int width, int height, Color color,
                                    std::initializer_list<const char *const *> pictures);

/// The engine's name in large letters: slides in from the right of the view,
/// stops in the middle, changes its lettering and sends the insect
/// (`SplashVantrel`) off. Owns its sprite.
class Splash : public Object {
public:
  Splash();

  /// Ends the splash on any key (without claiming the key: 0); 1 for steps.
  int eventHandler(const Event *event) override;

private:
  void step();
  void stopInCentre();
  void leave();

  /// Once the splash is ending, nothing new may enter the world: it would
  /// outlive the splash loop and end the game's own loop later.
  bool isEnding() const;

  std::unique_ptr<Sprite> lettering;
  int countdown;
  bool is_leaving;
};

} // namespace vn

#endif
