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
                                     CellPainter &new_painter, XShmPicture *new_shared)
    : target(&new_target), painter(&new_painter), shared(new_shared),
      after_hand_out(new_target, font), clear_color{0, 0, 0}, texture_stale(true),
      window_stale(true), flushed_to_shared(false), shown(false), handed_out(true) {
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
  if (fitsShared()) {
    paintToShared();
  } else {
    showOnTarget(painter->finish());
  }
  shown = true;
}

bool PaintedCellDrawer::fitsShared() const {
  const PixelBox picture = painter->getPicture().getBox();
  return shared != nullptr && showsWholePicture(*target) && shared->getBox() == picture &&
         target->getSize() == sf::Vector2u(static_cast<unsigned int>(picture.right),
                                           static_cast<unsigned int>(picture.bottom));
}

// Each part is copied as soon as it is painted, on the thread that painted
// it, while its pixels are still in that core's cache.
void PaintedCellDrawer::paintToShared() {
  const PixelCanvas &picture = painter->getPicture();
  const bool whole = shared->takeLostPicture() || window_stale;
  const CellPainter::PaintedPart copy_part = [this, &picture](const PixelBox &part) {
    shared->copyPart(picture, part);
  };
  // Copied as they are painted, the parts wait for the server to have read
  // the last frame; a whole copy waits only once the painting is done.
  if (!whole) {
    shared->awaitRead();
  }
  const std::vector<PixelBox> changed =
      painter->finish(whole ? CellPainter::PaintedPart() : copy_part);
  if (whole) {
    shared->copy(picture, {picture.getBox()});
  } else {
    shared->willShow(changed);
  }
  window_stale = false;
  texture_stale = true;
  flushed_to_shared = true;
}

void PaintedCellDrawer::showOnTarget(const std::vector<PixelBox> &changed) {
  upload(texture_stale ? std::vector<PixelBox>{painter->getPicture().getBox()} : changed);
  texture_stale = false;
  show(painter->getCoveredBoxes());
  // What the target shows next replaces the window's picture.
  window_stale = true;
  flushed_to_shared = false;
}

bool PaintedCellDrawer::showOnItsOwn() {
  if (!flushed_to_shared) {
    return false;
  }
  shared->show();
  return true;
}

// Only the parts of the picture that cells cover are drawn, on the target
// cleared to the picture's clear colour: drawing a pixel of a texture costs
// far more than clearing one where OpenGL is rendered in software. Through
// the window's own view a picture covered all over needs no clear at all.
void PaintedCellDrawer::show(const std::vector<PixelBox> &covered) {
  const bool covers_target = showsWholePicture(*target) && covered.size() == 1 &&
                             covered.front() == painter->getPicture().getBox();
  texture.setSmooth(!showsWholePicture(*target));
  if (!covers_target) {
    after_hand_out.clearTarget(clear_color);
  }
  for (const PixelBox &box : covered) {
    sf::Sprite part(texture,
                    sf::IntRect(box.left, box.top, box.right - box.left, box.bottom - box.top));
    part.setPosition(static_cast<float>(box.left), static_cast<float>(box.top));
    // The picture is opaque: copied without blending, it gives the same
    // pixels, and a software rasteriser skips reading the target's.
    target->draw(part, sf::BlendNone);
  }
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

// The target is cleared when the picture is shown, as far as it must be.
void PaintedCellDrawer::clearTarget(Rgb color) {
  painter->clear(color);
  clear_color = color;
  shown = false;
  handed_out = false;
}

void PaintedCellDrawer::targetHandedOut() {
  flush();
  // Whoever draws on the target, or reads it, finds the frame there.
  if (flushed_to_shared) {
    showOnTarget({});
  }
  handed_out = true;
}

} // namespace vn
