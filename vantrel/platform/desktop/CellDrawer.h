#ifndef VN_CELL_DRAWER_H
#define VN_CELL_DRAWER_H

#include <memory>

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RenderTarget.hpp>

#include "vantrel/platform/CellSurface.h"
#include "vantrel/platform/DrawingPath.h"
#include "vantrel/platform/Rgb.h"
#include "vantrel/platform/desktop/XShmPicture.h"
#include "vantrel/platform/paint/CellPainter.h"

namespace vn {

/// Puts character cells on a render target, either at once or painted and
/// put there together, in the order the cells came, over what the target
/// held when the drawer was made or last cleared.
class CellDrawer {
public:
  virtual ~CellDrawer();

  /// Draws `cell`, or keeps it for `flush`.
  virtual void draw(const CellPicture &cell) = 0;

  /// Puts everything drawn since the target was cleared on it.
  virtual void flush() = 0;

  /// Starts a frame: the target cleared to `color`, as far as anything shows.
  virtual void clearTarget(Rgb color) = 0;

  /// Someone else may draw on the target from now on, over what was flushed;
  /// the frame's later cells go over that.
  virtual void targetHandedOut() = 0;

  /// Shows the frame flushed last, where the drawer shows frames on its own
  /// rather than on the target, and says whether it did; when not, the
  /// target's buffer swap shows it.
  virtual bool showOnItsOwn();
};

/// The drawer of `path` for `target`, drawing with `font` or painting with
/// `painter`, the painted picture put on the window through `shared` where it
/// is given; all of them must outlive it.
std::unique_ptr<CellDrawer> makeCellDrawer(DrawingPath path, sf::RenderTarget &target,
                                           const sf::Font &font, CellPainter &painter,
                                           XShmPicture *shared);

} // namespace vn

#endif
