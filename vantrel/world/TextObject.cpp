/*
 * Draws one string at a cell and keeps the object's box matched to it. The constructor, setText
 * and setAlignment all end in fitBox, because text and alignment decide the box. Colours,
 * background, reverse and the view flag are only stored, and draw reads them afresh at each call.
 */
#include "vantrel/world/TextObject.h"

#include <utility>

#include "vantrel/core/LogManager.h"
#include "vantrel/core/Utf8.h"
#include "vantrel/world/Geometry.h"

namespace vn {

TextObject::TextObject(std::string new_text)
    : text(std::move(new_text)), color(WHITE), reverse(false), alignment(ALIGN_LEFT),
      in_view(false) {
  setType("TextObject");
  setSolidness(SPECTRAL);
  setAltitude(MAX_ALTITUDE);
  fitBox();
}

void TextObject::draw() {
  const Position where = in_view ? viewToWorld(getPosition()) : getPosition();
  const GraphicsManager &graphics = GraphicsManager::getInstance();
  const Rgb ink = color_rgb.value_or(screenColor(color));
  if (reverse) {
    // The swapped foreground needs a definite colour, so a missing background is replaced by the
    // window's here, while the other branch passes the empty optional on.
    graphics.drawText(where, text, alignment, background.value_or(graphics.getShownBackground()),
                      ink);
  } else {
    graphics.drawText(where, text, alignment, ink, background);
  }
}

bool TextObject::isInView() const {
  return in_view;
}

void TextObject::setText(std::string new_text) {
  text = std::move(new_text);
  fitBox();
}

std::string TextObject::getText() const {
  return text;
}

bool TextObject::setColor(Color new_color) {
  if (!isSupportedColor(new_color)) {
    LogManager::getInstance().writeLog("TextObject::setColor(): Color %d not supported.",
                                       new_color);
    return false;
  }
  color = new_color;
  // draw prefers an RGB value, so it has to go before the new colour can show; a refused colour
  // returns earlier and leaves both kinds untouched.
  color_rgb.reset();
  return true;
}

void TextObject::setColor(Rgb new_color) {
  color_rgb = new_color;
}

Color TextObject::getColor() const {
  return color;
}

std::optional<Rgb> TextObject::getColorRgb() const {
  return color_rgb;
}

void TextObject::setBackground(std::optional<Rgb> new_background) {
  background = new_background;
}

std::optional<Rgb> TextObject::getBackground() const {
  return background;
}

void TextObject::setReverse(bool new_reverse) {
  reverse = new_reverse;
}

bool TextObject::isReverse() const {
  return reverse;
}

void TextObject::setAlignment(Alignment new_alignment) {
  alignment = new_alignment;
  fitBox();
}

Alignment TextObject::getAlignment() const {
  return alignment;
}

void TextObject::setInView(bool new_in_view) {
  in_view = new_in_view;
}

// The box covers the cells drawText writes.
void TextObject::fitBox() {
  // The width comes from characterCount, not text.size(); empty text gives a box of width 0.
  const std::size_t characters = characterCount(text);
  setBox(Box(Position(alignedTextStart(0, characters, alignment), 0), static_cast<int>(characters),
             1));
}

} // namespace vn
