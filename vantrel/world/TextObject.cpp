/*
 * Shows one string through the graphics manager, converting the position from view to world cells
 * on each draw when pinned. Changing the text or the alignment refits the box, since both decide
 * which cells are covered.
 */
#include "vantrel/world/TextObject.h"

#include <utility>

#include "vantrel/core/Utf8.h"
#include "vantrel/world/Geometry.h"

namespace vn {

TextObject::TextObject(std::string new_text)
    : text(std::move(new_text)), color(WHITE), alignment(ALIGN_LEFT), in_view(false) {
  setType("TextObject");
  setSolidness(SPECTRAL);
  setAltitude(MAX_ALTITUDE);
  // Needs the text and alignment, which the initialiser list has already set.
  fitBox();
}

void TextObject::draw() {
  const Position where = in_view ? viewToWorld(getPosition()) : getPosition();
  GraphicsManager::getInstance().drawText(where, text, alignment, color);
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

void TextObject::setColor(Color new_color) {
  color = new_color;
}

Color TextObject::getColor() const {
  return color;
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
  const std::size_t characters = characterCount(text);
  // The start is computed for column 0, so the box is relative to the object's position and moving
  // the object needs no refit.
  setBox(Box(Position(alignedTextStart(0, characters, alignment), 0), static_cast<int>(characters),
             1));
}

} // namespace vn
