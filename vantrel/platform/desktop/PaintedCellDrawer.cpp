#include "vantrel/platform/desktop/PaintedCellDrawer.h"

#include <cstring>

#include <SFML/Graphics/Sprite.hpp>

namespace vn {

namespace {
const std::size_t BYTES_PER_PIXEL = 4;

bool showsWholePicture(const sf::RenderTarget &target) {
  const sf::View &view = target.getView();
  const sf::Vector2f size(target.getSize());
  return view.getSize() == size && view.getCenter() == size / 2.0F && view.getRotation() == 0 &&
         view.getViewport() == sf::FloatRect(0, 0, 1, 1);
}
} // namespace

PaintedCellDrawer::PaintedCellDrawer(sf::RenderTarget &new_target, const sf::Font &font,
                                     CellPainter &new_painter)
    : target(&new_target), painter(&new_painter), after_hand_out(new_target, font),
      texture_fresh(true), shown(false), handed_out(true) {
  const PixelCanvas &picture = painter->getPicture();
  texture.create(static_cast<unsigned int>(picture.getWidth()),
                 static_cast<unsigned int>(picture.getHeight()));
}

void PaintedCellDrawer::draw(const CellPicture &cell) {
  if (handed_out) {
    after_hand_out.draw(cell);
    return;
  }
  painter->paint(cell);
  shown = false;
}

void PaintedCellDrawer::flush() {
  if (handed_out || shown) {
    return;
  }
  const std::vector<PixelBox> changed = painter->finish();
  upload(texture_fresh ? std::vector<PixelBox>{painter->getPicture().getBox()} : changed);
  texture_fresh = false;
  target->draw(sf::Sprite(texture));
  shown = true;
}

void PaintedCellDrawer::upload(const std::vector<PixelBox> &boxes) {
  const PixelCanvas &picture = painter->getPicture();
  const std::size_t row_bytes = static_cast<std::size_t>(picture.getWidth()) * BYTES_PER_PIXEL;
  for (const PixelBox &box : boxes) {
    if (box.isEmpty()) {
      continue;
    }
    const std::uint8_t *first_row =
        picture.getBytes() + static_cast<std::size_t>(box.top) * row_bytes;
    const auto width = static_cast<unsigned int>(box.right - box.left);
    const auto height = static_cast<unsigned int>(box.bottom - box.top);
    const std::uint8_t *pixels = first_row;
    // A part as wide as the picture is already one piece of memory.
    if (box.left != 0 || box.right != picture.getWidth()) {
      const std::size_t part_row_bytes = width * BYTES_PER_PIXEL;
      part.resize(part_row_bytes * height);
      for (unsigned int row = 0; row < height; row++) {
        std::memcpy(&part[row * part_row_bytes],
                    first_row + row * row_bytes +
                        static_cast<std::size_t>(box.left) * BYTES_PER_PIXEL,
                    part_row_bytes);
      }
      pixels = part.data();
    }
    texture.update(pixels, width, height, static_cast<unsigned int>(box.left),
                   static_cast<unsigned int>(box.top));
  }
}

void PaintedCellDrawer::clearTarget(Rgb color) {
  painter->clear(color);
  shown = false;
  handed_out = false;
  // Through the window's own view the picture covers every pixel, and is
  // sampled at its own pixels: nothing to clear, nothing to blend.
  const bool covered = showsWholePicture(*target);
  texture.setSmooth(!covered);
  if (!covered) {
    after_hand_out.clearTarget(color);
  }
}

void PaintedCellDrawer::targetHandedOut() {
  flush();
  handed_out = true;
}

} // namespace vn
