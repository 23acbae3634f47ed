// A small program on the engine that shows what cells can hold beyond ASCII
// and eight colours: a framed panel drawn with box-drawing characters, whose
// menu row in reverse video moves with the up and down arrows; a lantern
// loaded from a sprite file whose palette gives each cell its own colours;
// and a gradient of RGB colours and shades in the hue the menu picks.
// Return on "Quit", or Q, quits.

#include <vantrel/vantrel.h>

#include <string>
#include <vector>

namespace {

const std::string LANTERN_FILE = "sprites/lantern-spr.txt";
const std::string LANTERN_LABEL = "lantern";
const int LANTERN_SLOWDOWN = 8;
const vn::Position LANTERN_CORNER(50, 4);

const vn::Rgb PANEL_BACKGROUND{16, 24, 40};
const vn::Rgb PANEL_BORDER{112, 144, 192};
const vn::Rgb TEXT_COLOR{208, 208, 208};
const vn::Rgb HINT_COLOR{128, 128, 128};

const int PANEL_LEFT = 2;
const int PANEL_TOP = 1;
const int PANEL_WIDTH = 36;
const int PANEL_HEIGHT = 10;
const int TITLE_LEFT = PANEL_LEFT + 2;
const std::string TITLE = " Hues ";
const int MENU_TOP = PANEL_TOP + 2;
const int MENU_SPACING = 2; // rows from one item to the next
const int MENU_LEFT = PANEL_LEFT + 3;
const int GRADIENT_ROW = 15;
const int SHADES_ROW = GRADIENT_ROW + 1;
const int GRADIENT_LEFT = 2;
const int GRADIENT_WIDTH = 76;
const int HINT_ROW = 20;
const std::string HINT = "↑ ↓ choose   Return picks   Q quits";

const std::u32string BORDER = U"╔═╗║╚╝"; // corners and sides, in the order below
enum BorderPiece { TOP_LEFT, ACROSS, TOP_RIGHT, DOWN, BOTTOM_LEFT, BOTTOM_RIGHT };
const std::u32string SHADES = U"░▒▓█";

/// A row of the menu: the hue of the gradient it picks, or none to quit.
struct MenuItem {
  std::string label;
  vn::Rgb hue;
  bool quits;
};

const std::vector<MenuItem> MENU = {
    {"Ember", {255, 128, 64}, false},
    {"Sea", {64, 192, 255}, false},
    {"Moss", {128, 224, 96}, false},
    {"Quit", {224, 224, 224}, true},
};

/// The colour a fraction `part` of the way from black to `hue`.
vn::Rgb towards(vn::Rgb hue, double part) {
  auto channel = [part](std::uint8_t value) { return static_cast<std::uint8_t>(value * part); };
  return {channel(hue.red), channel(hue.green), channel(hue.blue)};
}

/// The panel, its menu and the gradient: drawn afresh every frame.
class Panel : public vn::Object {
public:
  Panel() {
    setSolidness(vn::SPECTRAL);
    registerInterest(vn::KEYBOARD_EVENT);
  }

  bool isInView() const override { return true; }

  int eventHandler(const vn::Event *event) override {
    if (event->getType() != vn::KEYBOARD_EVENT) {
      return 0;
    }
    const auto *keyboard = static_cast<const vn::EventKeyboard *>(event);
    if (keyboard->getKeyboardAction() == vn::KEYBOARD_PRESSED) {
      onKey(keyboard->getKey());
    }
    return 1;
  }

  void draw() override {
    drawFrame();
    drawMenu();
    drawGradient();
    const vn::GraphicsManager &graphics = vn::GraphicsManager::getInstance();
    graphics.drawText(vn::Position(PANEL_LEFT, HINT_ROW), HINT, vn::ALIGN_LEFT, HINT_COLOR);
  }

private:
  void onKey(int key) {
    const int items = static_cast<int>(MENU.size());
    if (key == vn::KEY_UP_ARROW) {
      chosen = (chosen + items - 1) % items;
    } else if (key == vn::KEY_DOWN_ARROW) {
      chosen = (chosen + 1) % items;
    } else if (key == vn::KEY_Q || (key == vn::KEY_RETURN && MENU[chosen].quits)) {
      vn::GameManager::getInstance().setGameOver();
    }
  }

  void drawFrame() const {
    const vn::GraphicsManager &graphics = vn::GraphicsManager::getInstance();
    const int right = PANEL_LEFT + PANEL_WIDTH - 1;
    const int bottom = PANEL_TOP + PANEL_HEIGHT - 1;
    for (int y = PANEL_TOP; y <= bottom; y++) {
      for (int x = PANEL_LEFT; x <= right; x++) {
        graphics.drawCh(vn::Position(x, y), borderAt(x, y, right, bottom), PANEL_BORDER,
                        PANEL_BACKGROUND);
      }
    }
    graphics.drawText(vn::Position(TITLE_LEFT, PANEL_TOP), TITLE, vn::ALIGN_LEFT, TEXT_COLOR,
                      PANEL_BACKGROUND);
  }

  /// The piece of the border at (x, y), or a space inside the panel.
  static char32_t borderAt(int x, int y, int right, int bottom) {
    const bool side = x == PANEL_LEFT || x == right;
    if (y == PANEL_TOP || y == bottom) {
      if (!side) {
        return BORDER[ACROSS];
      }
      const bool left = x == PANEL_LEFT;
      return BORDER[y == PANEL_TOP ? (left ? TOP_LEFT : TOP_RIGHT)
                                   : (left ? BOTTOM_LEFT : BOTTOM_RIGHT)];
    }
    return side ? BORDER[DOWN] : U' ';
  }

  /// The chosen row in reverse video: the panel's colour on the hue.
  void drawMenu() const {
    const vn::GraphicsManager &graphics = vn::GraphicsManager::getInstance();
    const int row_width = PANEL_WIDTH - 2 * (MENU_LEFT - PANEL_LEFT);
    for (int item = 0; item < static_cast<int>(MENU.size()); item++) {
      std::string row = " " + MENU[item].label;
      row.resize(static_cast<std::size_t>(row_width), ' ');
      const bool is_chosen = item == chosen;
      graphics.drawText(vn::Position(MENU_LEFT, MENU_TOP + MENU_SPACING * item), row,
                        vn::ALIGN_LEFT, is_chosen ? PANEL_BACKGROUND : TEXT_COLOR,
                        is_chosen ? MENU[item].hue : PANEL_BACKGROUND);
    }
  }

  /// Solid blocks from black to the hue, and the hue's shades from light to solid.
  void drawGradient() const {
    const vn::GraphicsManager &graphics = vn::GraphicsManager::getInstance();
    const vn::Rgb hue = MENU[chosen].hue;
    for (int step = 0; step < GRADIENT_WIDTH; step++) {
      const double part = static_cast<double>(step + 1) / GRADIENT_WIDTH;
      graphics.drawCh(vn::Position(GRADIENT_LEFT + step, GRADIENT_ROW), SHADES.back(),
                      towards(hue, part));
      const std::size_t shade = static_cast<std::size_t>(step) * SHADES.size() / GRADIENT_WIDTH;
      graphics.drawCh(vn::Position(GRADIENT_LEFT + step, SHADES_ROW), SHADES[shade], hue);
    }
  }

  int chosen = 0;
};

/// The lantern of the sprite file, flickering in the colours of its cells.
class Lantern : public vn::Object {
public:
  explicit Lantern(vn::Sprite *sprite) {
    setSprite(sprite);
    setCentered(false);
    setSpriteSlowdown(LANTERN_SLOWDOWN);
    setSolidness(vn::SPECTRAL);
    setPosition(LANTERN_CORNER);
  }
};

} // namespace

int main() {
  vn::GameManager &game = vn::GameManager::getInstance();
  if (game.startUp() != 0) {
    game.shutDown(); // the reason is on the terminal and in vantrel.log
    return 1;
  }
  // Beside the program when it is not in the working directory.
  vn::ResourceManager &resources = vn::ResourceManager::getInstance();
  if (resources.loadSprite(vn::findDataFile(LANTERN_FILE), LANTERN_LABEL) != 0) {
    game.shutDown(); // vantrel.log says what is wrong with the file
    return 1;
  }
  // The world owns its objects and deletes them when it shuts down.
  new Panel;
  new Lantern(resources.getSprite(LANTERN_LABEL));
  game.run();
  game.shutDown();
  return 0;
}
