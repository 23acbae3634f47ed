#ifndef VN_SPLASH_VANTREL_H
#define VN_SPLASH_VANTREL_H

#include <memory>

#include "vantrel/resources/Sprite.h"
#include "vantrel/world/Object.h"
#include "vantrel/world/Position.h"

namespace vn {

/// The insect of the splash screen: flies up from below the view to `target`
/// with beating wings, settles in its resting figure, and then ends the splash.
/// Owns the sprite it currently shows.
class SplashVantrel : public Object {
public:
  /// Enters the world below the view, in the column of `target` (a world
  /// position), to rise to it.
  explicit SplashVantrel(Position target);

  /// Ends the splash on any key; 1 for keys and steps.
  int eventHandler(const Event *event) override;

private:
  void step();
  void settle();
  void endSplash();

  Position target;
  int countdown;
  std::unique_ptr<Sprite> figure;
};

} // namespace vn

#endif
