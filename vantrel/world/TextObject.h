#ifndef VN_TEXT_OBJECT_H
#define VN_TEXT_OBJECT_H

#include <optional>
#include <string>

#include "vantrel/graphics/Color.h"
#include "vantrel/graphics/GraphicsManager.h"
#include "vantrel/platform/Rgb.h"
#include "vantrel/world/Object.h"

namespace vn {

/// A string shown at a cell: a status line, a hint, a message or a row of a
/// table. It is an ordinary object, so it is drawn at its altitude every frame
/// until it is deleted with WorldManager::markForDelete (or with the world).
/// Its position is a world cell, or a cell of the view (the screen) when
/// pinned with setInView(true), where it stays however the view moves. Its box
/// covers the text, so objectsAtPosition finds it; it is SPECTRAL and never collides.
///
/// \code
/// auto *hint = new vn::TextObject("Press P to play");
/// hint->setInView(true);
/// hint->setPosition(vn::Position(40, 12));
/// hint->setAlignment(vn::ALIGN_CENTER);
/// hint->setColor(vn::YELLOW);
/// // any colour, on a background of its own, in reverse video:
/// hint->setColor(vn::Rgb{255, 136, 0});
/// hint->setBackground(vn::Rgb{16, 16, 32});
/// hint->setReverse(true);
/// // later, when the text changes or the screen ends:
/// hint->setText("Get ready");
/// vn::WorldManager::getInstance().markForDelete(hint);
/// \endcode
class TextObject : public Object {
public:
  /// A SPECTRAL object of type "TextObject" at MAX_ALTITUDE showing `text`
  /// in white on the window's background, left-aligned from its position, in
  /// world cells.
  explicit TextObject(std::string text = "");

  /// Draws the text along the row of the position, placed by the alignment.
  void draw() override;

  /// True when pinned to the view.
  bool isInView() const override;

  /// The text and how it is placed around the position: from it
  /// (ALIGN_LEFT), centred on it or ending just before it (ALIGN_RIGHT).
  ///@{
  void setText(std::string new_text);
  std::string getText() const;
  void setAlignment(Alignment new_alignment);
  Alignment getAlignment() const;
  ///@}

  /// The text's colour: one of the eight, or any RGB colour, as drawText
  /// takes them. Setting either kind replaces the other: `getColor` is the
  /// last of the eight set, and `getColorRgb` the RGB value while one is set.
  /// A value outside the eight is refused with false (logged).
  ///@{
  bool setColor(Color new_color);
  void setColor(Rgb new_color);
  Color getColor() const;
  std::optional<Rgb> getColorRgb() const;
  ///@}

  /// The colour of the text's cells; none (the default) draws them on the
  /// window's background.
  ///@{
  void setBackground(std::optional<Rgb> new_background);
  std::optional<Rgb> getBackground() const;
  ///@}

  /// Reverse video: the text is drawn in its background's colour (the
  /// window's when it has none) on cells of its colour.
  ///@{
  void setReverse(bool new_reverse = true);
  bool isReverse() const;
  ///@}

  /// Whether the position is a cell of the view rather than of the world.
  void setInView(bool in_view = true);

private:
  void fitBox();

  std::string text;
  Color color;
  std::optional<Rgb> color_rgb;
  std::optional<Rgb> background;
  bool reverse;
  Alignment alignment;
  bool in_view;
};

} // namespace vn

#endif
