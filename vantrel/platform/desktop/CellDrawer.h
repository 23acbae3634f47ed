#ifndef VN_CELL_DRAWER_H
#define VN_CELL_DRAWER_H

#include <memory>

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RenderTarget.hpp>

#include "vantrel/platform/DrawingPath.h"
#include "vantrel/platform/desktop/CharacterCell.h"

namespace vn {

/// Puts character cells on a render target, either at once or queued and
/// drawn together. Either way the target ends with the same pixels, in the
/// order the cells came.
class CellDrawer {
public:
  virtual ~CellDrawer();

  /// Draws `cell`, or queues it for `flush`.
  virtual void draw(const CharacterCell &cell) = 0;

  /// Draws everything queued onto the target.
  virtual void flush() = 0;

  /// The target was just cleared to `color` and nothing else drew on it since.
  virtual void targetCleared(sf::Color color) = 0;

  /// Someone else may draw on the target from now on: nothing is known about
  /// its pixels until it is cleared again.
  virtual void targetHandedOut() = 0;
};

/// The drawer of `path` for `target`, drawing with `font`; both must outlive it.
std::unique_ptr<CellDrawer> makeCellDrawer(DrawingPath path, sf::RenderTarget &target,
                                           const sf::Font &font);

} // namespace vn

#endif
