/*
 * Paints a cell by sending a filled rectangle and then its character to the target within the same
 * call. Later cells therefore cover earlier ones where they overlap, and a flush has nothing left
 * to send.
 */
#include "vantrel/platform/desktop/PerCellDrawer.h"

#include <SFML/Graphics/RectangleShape.hpp>

namespace vn {

namespace {
const unsigned int FIRST_CHARACTER_SIZE = 30;

sf::Color sfmlColor(Rgb color) {
  return sf::Color(color.red, color.green, color.blue);
}
} // namespace

PerCellDrawer::PerCellDrawer(sf::RenderTarget &new_target, const sf::Font &font)
    : target(&new_target), text("", font, FIRST_CHARACTER_SIZE) {
  text.setStyle(sf::Text::Bold);
}

void PerCellDrawer::draw(const CellPicture &cell) {
  sf::RectangleShape rectangle(sf::Vector2f(cell.background.width, cell.background.height));
  rectangle.setFillColor(sfmlColor(cell.background_color));
  rectangle.setPosition(cell.background.left, cell.background.top);
  target->draw(rectangle);

  // The shared text still holds the previous cell's values, so string, size, colour and position
  // are all replaced before it is drawn.
  text.setString(sf::String(cell.code_point));
  text.setCharacterSize(cell.character_size);
  text.setFillColor(sfmlColor(cell.color));
  text.setPosition(cell.origin_x, cell.origin_y);
  target->draw(text);
}

void PerCellDrawer::flush() {}

void PerCellDrawer::clearTarget(Rgb color) {
  target->clear(sfmlColor(color));
}

void PerCellDrawer::targetHandedOut() {}

} // namespace vn
