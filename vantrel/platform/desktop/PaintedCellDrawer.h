#ifndef VN_PAINTED_CELL_DRAWER_H
#define VN_PAINTED_CELL_DRAWER_H

#include <cstdint>
#include <vector>

#include <SFML/Graphics/Texture.hpp>

#include "vantrel/platform/desktop/CellDrawer.h"
#include "vantrel/platform/desktop/PerCellDrawer.h"

namespace vn {

/// Paints the cells into the painter's picture, and shows the picture on the
/// window: through the window's own view, with a shared picture, by copying
/// the parts that changed into it and putting them on the window; otherwise
/// as one texture drawn on the target through its view, only the parts of
/// the picture that changed sent to the texture and only those that cells
/// cover drawn. Once the target is handed out, and from the drawer's making
/// until the target is first cleared, the frame's cells are drawn per cell
/// over what the target holds. Through a view other than the window's own
/// the picture is sampled between its pixels, as the glyphs of text are.
class PaintedCellDrawer : public CellDrawer {
public:
  /// Draws on `target`, painting with `painter`, and per cell with `font`
  /// after a hand-out; shows the picture through `shared` where it is not
  /// null and fits. All of them must outlive the drawer.
  PaintedCellDrawer(sf::RenderTarget &target, const sf::Font &font, CellPainter &painter,
                    XShmPicture *shared);

  void draw(const CellPicture &cell) override;
  void flush() override;
  void clearTarget(Rgb color) override;
  void targetHandedOut() override;
  bool showOnItsOwn() override;

private:
  /// Whether the frame can go to the window through the shared picture.
  bool fitsShared() const;
  /// Paints the frame and copies what changed to the shared picture, or all
  /// of it where the window lacks some.
  void paintToShared();
  /// Shows the picture on the target, the parts in `changed` new since the
  /// texture was last brought up to date.
  void showOnTarget(const std::vector<PixelBox> &changed);
  /// Sends the parts of the picture in `boxes` to the texture.
  void upload(const std::vector<PixelBox> &boxes);
  /// Draws the parts of the texture in `covered` on the target, cleared first
  /// unless they cover it.
  void show(const std::vector<PixelBox> &covered);

  sf::RenderTarget *target;
  CellPainter *painter;
  XShmPicture *shared;
  PerCellDrawer after_hand_out;
  sf::Texture texture;
  /// The rows of a part narrower than the picture, one after the other.
  std::vector<std::uint8_t> part;
  /// The colour the frame was cleared to.
  Rgb clear_color;
  /// Whether the texture lacks the picture that the painter kept from before.
  bool texture_stale;
  /// Whether the window may lack some of the shared picture.
  bool window_stale;
  /// Whether the frame flushed last went to the shared picture.
  bool flushed_to_shared;
  /// Whether the target shows every cell painted since it was cleared.
  bool shown;
  bool handed_out;
};

} // namespace vn

#endif
