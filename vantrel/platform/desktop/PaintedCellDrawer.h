#ifndef VN_PAINTED_CELL_DRAWER_H
#define VN_PAINTED_CELL_DRAWER_H

#include <cstdint>
#include <vector>

#include <SFML/Graphics/Texture.hpp>

#include "vantrel/platform/desktop/CellDrawer.h"
#include "vantrel/platform/desktop/PerCellDrawer.h"

namespace vn {

/// Paints the cells into the painter's picture, and shows the picture on the
/// target as one texture, drawn through the target's view: only the parts of
/// the picture that changed are sent to the texture, and only those that
/// cells cover are drawn. Once the target is
/// handed out, and from the drawer's making until the target is first
/// cleared, the frame's cells are drawn per cell over what the target holds.
/// Through a view other than the window's own the picture is sampled between
/// its pixels, as the glyphs of text are.
class PaintedCellDrawer : public CellDrawer {
public:
  /// Draws on `target`, painting with `painter`, and per cell with `font`
  /// after a hand-out; all three must outlive the drawer.
  PaintedCellDrawer(sf::RenderTarget &target, const sf::Font &font, CellPainter &painter);

  void draw(const CellPicture &cell) override;
  void flush() override;
  void clearTarget(Rgb color) override;
  void targetHandedOut() override;

private:
  /// Sends the parts of the picture in `boxes` to the texture.
  void upload(const std::vector<PixelBox> &boxes);
  /// Draws the parts of the texture in `covered` on the target, cleared first
  /// unless they cover it.
  void show(const std::vector<PixelBox> &covered);

  sf::RenderTarget *target;
  CellPainter *painter;
  PerCellDrawer after_hand_out;
  sf::Texture texture;
  /// The rows of a part narrower than the picture, one after the other.
  std::vector<std::uint8_t> part;
  /// The colour the frame was cleared to.
  Rgb clear_color;
  /// Whether the texture lacks the picture that the painter kept from before.
  bool texture_fresh;
  /// Whether the target shows every cell painted since it was cleared.
  bool shown;
  bool handed_out;
};

} // namespace vn

#endif
