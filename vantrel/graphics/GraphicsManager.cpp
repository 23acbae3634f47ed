/*
 * Draws characters into a grid of cells on a surface that startUp() opens from the configuration.
 * Texts and sprite frames are split into characters, and each ends in drawCell(), which gets a
 * verdict on the character, turns the world position into a view cell and its pixels, and hands a
 * CellPicture to the surface. The window sizes stored at start-up feed cellWidth() and
 * cellHeight(), on which that conversion rests. Drawing calls return -1 until start-up has
 * succeeded; after it, refreshDisplay() closes each frame and clears for the next.
 */
#include "vantrel/graphics/GraphicsManager.h"

#include <climits>
#include <sstream>

#include "vantrel/core/Config.h"
#include "vantrel/core/DataFile.h"
#include "vantrel/core/LogManager.h"
#include "vantrel/core/Utf8.h"
#include "vantrel/world/Geometry.h"

namespace vn {

namespace {

// The background rectangle sits this far inside the cell: half a cell less
// these pixels across and down, and one pixel short of a full cell height.
const float RECTANGLE_LEFT_INSET = 5;
const float RECTANGLE_TOP_INSET = 12;
const float RECTANGLE_HEIGHT_SHORTFALL = 1;

// Truncates toward zero. A value no int can hold (a cell size divided by zero
// before start-up, say) gives 0 rather than an undefined conversion.
int truncateToInt(float value) {
  // The negated form also catches NaN, for which both comparisons are false. INT_MAX becomes
  // 2147483648 as a float, so the strict comparison keeps out that first value too large for an
  // int.
  if (!(value > static_cast<float>(INT_MIN) && value < static_cast<float>(INT_MAX))) {
    return 0;
  }
  return static_cast<int>(value);
}

// Twice the smaller of the two cell sizes, each truncated first.
unsigned int characterSize(float cell_width, float cell_height) {
  const float smaller = cell_height > cell_width ? cell_width : cell_height;
  // Truncating before doubling keeps the size even: a cell of 10.7 x 24 pixels gives 2 * 10 = 20,
  // not 21.
  return 2 * static_cast<unsigned int>(truncateToInt(smaller));
}

// Returns the -1 that callers pass straight on as their own result.
int logNotStarted(const Manager &manager) {
  LogManager::getInstance().writeLog("%s not started!", manager.getType().c_str());
  return -1;
}

void logNoDisplay(const std::string &display_name) {
  const LogManager &log = LogManager::getInstance();
  if (display_name.empty()) {
    log.writeError("GraphicsManager::startUp(): Cannot open a display: none is named "
                   "(DISPLAY is not set).");
  } else {
    log.writeError("GraphicsManager::startUp(): Cannot open display '%s'.", display_name.c_str());
  }
}

/// The window system's remarks, such as a driver without vertical sync: one
/// notice each, kept off the terminal (where the log goes before start-up).
void logOpeningNotes(const std::string &notes) {
  std::istringstream lines(notes);
  std::string line;
  while (std::getline(lines, line)) {
    LogManager::getInstance().writeLog(
        LOG_NOTICE, "GraphicsManager::startUp(): The window system says: %s", line.c_str());
  }
}

} // namespace

// At x = 10, a centred text of 5 characters starts at 10 - 2 = 8 and fills columns 8 to 12; one of
// 4 also starts at 8 and ends at 11. Right-aligned, 5 characters fill columns 5 to 9, so the text
// ends just before x.
int alignedTextStart(int x, std::size_t length, Alignment alignment) {
  if (alignment == ALIGN_CENTER) {
    return x - static_cast<int>(length / 2);
  }
  if (alignment == ALIGN_RIGHT) {
    return x - static_cast<int>(length);
  }
  return x;
}

GraphicsManager::GraphicsManager()
    : window_horizontal_pixels(0), window_vertical_pixels(0), window_horizontal_chars(0),
      window_vertical_chars(0), background_color(BLACK), drawing_path(DRAWING_PAINTED),
      text_color(screenColor(WHITE)) {
  setType("GraphicsManager");
}

GraphicsManager::~GraphicsManager() = default;

GraphicsManager &GraphicsManager::getInstance() {
  static GraphicsManager instance;
  return instance;
}

int GraphicsManager::startUp() {
  LogManager &log = LogManager::getInstance();
  // An open surface is the mark of a start already made; shutDown() drops it, so that a later
  // start-up reads the configuration afresh.
  if (surface) {
    log.writeLog("GraphicsManager::startUp(): Already started.");
    return 0;
  }
  const Config &config = Config::getInstance();
  // Checked before any member is set, so a refused configuration leaves the stored sizes and
  // colours as they were.
  if (checkEnvironment(config) != 0) {
    return -1;
  }
  window_horizontal_pixels = config.getWindowHorizontalPixels();
  window_vertical_pixels = config.getWindowVerticalPixels();
  window_horizontal_chars = config.getWindowHorizontalChars();
  window_vertical_chars = config.getWindowVerticalChars();
  // The order matters: setting one of the eight colours clears the RGB value, so the configured
  // RGB background must come second or it would be lost.
  setBackgroundColor(static_cast<Color>(config.getWindowBackgroundColor()));
  if (const std::optional<Rgb> rgb = config.getWindowBackgroundRgb()) {
    setBackgroundColor(*rgb);
  }
  // Set directly, because setDrawingPath() ignores calls while there is no surface; openSurface()
  // passes the value on in its settings.
  drawing_path = config.getDrawingPath();
  if (openSurface(config) != 0) {
    return -1;
  }
  const PixelPoint screen = surface->getScreenSize();
  log.writeLog(LOG_DETAIL, "GraphicsManager::startUp(): Window resolution (%d, %d) pixels",
               screen.x, screen.y);
  Manager::startUp();
  log.writeLog(LOG_PROGRESS, "GraphicsManager::startUp(): successfully started.");
  return 0;
}

// A window size no window can have, which the window system would meet with
// an abort or an error of its own.
int GraphicsManager::checkEnvironment(const Config &config) const {
  const LogManager &log = LogManager::getInstance();
  const int horizontal_pixels = config.getWindowHorizontalPixels();
  const int vertical_pixels = config.getWindowVerticalPixels();
  const int horizontal_chars = config.getWindowHorizontalChars();
  const int vertical_chars = config.getWindowVerticalChars();
  if (!windowPixelsInRange(horizontal_pixels) || !windowPixelsInRange(vertical_pixels) ||
      !windowCharsInRange(horizontal_chars) || !windowCharsInRange(vertical_chars)) {
    log.writeError("GraphicsManager::startUp(): Window of %d x %d pixels and %d x %d cells not in "
                   "range [%d,%d] pixels and [%d,%d] cells.",
                   horizontal_pixels, vertical_pixels, horizontal_chars, vertical_chars,
                   MIN_WINDOW_PIXELS, MAX_WINDOW_PIXELS, MIN_WINDOW_CHARS, MAX_WINDOW_CHARS);
    return -1;
  }
  return 0;
}

// Reads the sizes and the drawing path from the members, so startUp() must have filled them first.
int GraphicsManager::openSurface(const Config &config) {
  SurfaceSettings settings;
  settings.horizontal_pixels = window_horizontal_pixels;
  settings.vertical_pixels = window_vertical_pixels;
  settings.title = config.getWindowTitle();
  settings.style = config.getWindowStyle();
  settings.show_mouse = config.getShowMouse();
  settings.font_file = findDataFile(config.getFontFile());
  settings.drawing_path = drawing_path;
  settings.columns = window_horizontal_chars;
  settings.rows = window_vertical_chars;
  // Held locally until the outcome is known: on a return that does not move it into `surface`, the
  // new surface is destroyed here.
  std::unique_ptr<CellSurface> opened = makeCellSurface(config.getPlatform());
  const LogManager &log = LogManager::getInstance();
  // Set before open(), so that it is in place for whatever is reported while opening. The line is
  // passed as an argument to "%s" because a percent sign in it would otherwise be read as a
  // format.
  opened->setReport(
      [](const std::string &line) { LogManager::getInstance().writeLog("%s", line.c_str()); });
  character_checks.forget();
  const CellSurface::Opening opening = opened->open(settings);
  // Must come before the switch, where moving `opened` into `surface` leaves it null.
  logOpeningNotes(opened->getOpeningNotes());
  switch (opening) {
  case CellSurface::OPENED:
    surface = std::move(opened);
    return 0;
  case CellSurface::NO_DISPLAY:
    logNoDisplay(opened->getDisplayName());
    return -1;
  case CellSurface::NO_TERMINAL:
    log.writeError("GraphicsManager::startUp(): Cannot play in the terminal: standard output is "
                   "not a terminal (or its modes cannot be set).");
    return -1;
  case CellSurface::NO_WINDOW:
    log.writeError("GraphicsLayer::startUp(): Unable to alloate window!");
    return -1;
  case CellSurface::NO_FONT:
    // The window stays open, as it was before the font was tried.
    surface = std::move(opened);
    log.writeError("GraphicsManager::startUp(): Unable to load font from file '%s'.",
                   config.getFontFile().c_str());
    return -1;
  }
  return -1;
}

// Only the surface goes: the sizes, colours and drawing path keep their values until the next
// start-up sets them or a character is drawn.
void GraphicsManager::shutDown() {
  surface.reset();
  Manager::shutDown();
}

// The step through unsigned char matters where char is signed: byte 0xE9 would otherwise widen to
// 0xFFFFFFE9 instead of U+00E9.
int GraphicsManager::drawCh(Position world_pos, char ch, Color color) const {
  // A byte stands for the character of that number (Latin-1).
  return drawCh(world_pos, static_cast<char32_t>(static_cast<unsigned char>(ch)), color);
}

int GraphicsManager::drawCh(Position world_pos, char32_t code_point, Color color) const {
  // Checked before the colour is looked up, so a call made too early logs that alone and no
  // complaint about its colour.
  if (!isStarted()) {
    return logNotStarted(*this);
  }
  return drawCell(world_pos, code_point, characterColor(color), getShownBackground());
}

int GraphicsManager::drawCh(Position world_pos, char32_t code_point, Rgb color,
                            std::optional<Rgb> background) const {
  if (!isStarted()) {
    return logNotStarted(*this);
  }
  return drawCell(world_pos, code_point, color, background.value_or(getShownBackground()));
}

Rgb GraphicsManager::characterColor(Color color) const {
  if (isSupportedColor(color)) {
    return screenColor(color);
  }
  LogManager::getInstance().writeLog(
      LOG_DETAIL, "GraphicsManager::drawCh(): Color %d not supported.  Not changing color.", color);
  // This is white as the screen shows it until a character has been drawn. After a red character,
  // a Color of 42 draws in red too.
  return text_color;
}

int GraphicsManager::drawCell(Position world_pos, char32_t code_point, Rgb color,
                              Rgb background) const {
  if (!surface) {
    return -1;
  }
  // The verdict comes before any state changes, so a refused character leaves `text_color` alone
  // and its cell untouched.
  switch (character_checks.check(code_point, *surface)) {
  case CharacterChecks::DRAWN:
    break;
  case CharacterChecks::REPLACED:
    code_point = REPLACEMENT_CHARACTER;
    break;
  case CharacterChecks::REFUSED:
    return -1;
  }
  text_color = color;
  // The view position serves twice: as the column and row given to the surface, and as the source
  // of the pixel position.
  const Position view_pos = worldToView(world_pos);
  Position pixel_pos = spacesToPixels(view_pos);
  float left = static_cast<float>(pixel_pos.getX());
  float top = static_cast<float>(pixel_pos.getY());
  // Read once: every drawn character asks for them.
  const float cell_width = cellWidth();
  const float cell_height = cellHeight();
  // The picture carries both pixel and grid coordinates. For a cell of 16 x 24 pixels at pixel
  // (32, 48), the background starts at 32 + 8 - 5 = 35 across and 48 + 12 - 12 = 48 down, and is
  // 16 wide and 23 high, while the character's origin stays at (32, 48).
  CellPicture cell;
  cell.background = {left + cell_width / 2 - RECTANGLE_LEFT_INSET,
                     top + cell_height / 2 - RECTANGLE_TOP_INSET, cell_width,
                     cell_height - RECTANGLE_HEIGHT_SHORTFALL};
  cell.background_color = background;
  cell.origin_x = left;
  cell.origin_y = top;
  cell.code_point = code_point;
  cell.color = color;
  cell.character_size = characterSize(cell_width, cell_height);
  cell.column = view_pos.getX();
  cell.row = view_pos.getY();
  surface->draw(cell);
  return 0;
}

int GraphicsManager::drawText(Position world_pos, std::string text, Alignment alignment,
                              Color color) const {
  if (!isStarted()) {
    return logNotStarted(*this);
  }
  // Decoded first, so that alignment counts characters and not bytes: "café" is 5 bytes in UTF-8
  // but 4 characters, and right-aligned at x = 10 it starts at 6.
  const std::u32string characters = codePointsOf(text);
  const int start = alignedTextStart(world_pos.getX(), characters.size(), alignment);
  // The result of each drawCh() is dropped: a refused character leaves a gap of one cell, the rest
  // keep their columns, and the text still returns 0.
  for (std::u32string::size_type i = 0; i < characters.size(); i++) {
    drawCh(Position(start + static_cast<int>(i), world_pos.getY()), characters[i], color);
  }
  return 0;
}

int GraphicsManager::drawText(Position world_pos, std::string text, Alignment alignment, Rgb color,
                              std::optional<Rgb> background) const {
  if (!isStarted()) {
    return logNotStarted(*this);
  }
  const std::u32string characters = codePointsOf(text);
  const int start = alignedTextStart(world_pos.getX(), characters.size(), alignment);
  for (std::u32string::size_type i = 0; i < characters.size(); i++) {
    // An absent background is passed on as it is; drawCh() puts the window's background in its
    // place.
    drawCh(Position(start + static_cast<int>(i), world_pos.getY()), characters[i], color,
           background);
  }
  return 0;
}

// An unsupported colour falls back to the last one drawn, which changes as the frame is drawn: a
// cell following one with its own green foreground comes out green.
int GraphicsManager::drawSpriteFrame(Position world_pos, Frame frame, bool centered, Color color,
                                     char transparent) const {
  // Asked per cell, so that an unsupported colour is logged per character.
  return drawFrameCells(
      world_pos, frame, centered, [this, color] { return characterColor(color); }, transparent);
}

int GraphicsManager::drawSpriteFrame(Position world_pos, Frame frame, bool centered, Rgb color,
                                     char transparent) const {
  return drawFrameCells(
      world_pos, frame, centered, [color] { return color; }, transparent);
}

template <typename ColorOfCell>
int GraphicsManager::drawFrameCells(Position world_pos, const Frame &frame, bool centered,
                                    ColorOfCell color_of_cell, char transparent) const {
  if (!isStarted()) {
    return logNotStarted(*this);
  }
  const std::u32string characters = codePointsOf(frame.getString());
  if (characters.empty()) {
    return -1;
  }
  const std::vector<CellColors> &cell_colors = frame.getCellColors();
  // Widened through unsigned char as in drawCh(), so a transparent byte can match the characters
  // up to U+00FF and none beyond.
  const auto transparent_character = static_cast<char32_t>(static_cast<unsigned char>(transparent));
  const int width = frame.getWidth();
  const int height = frame.getHeight();
  // Whole division: a frame 5 wide centred on column 10 covers 8 to 12, and one 4 wide covers 8 to
  // 11.
  const int x_offset = centered ? width / 2 : 0;
  const int y_offset = centered ? height / 2 : 0;
  // With a frame of 4 x 3 and a string of 10 characters, the third row draws indexes 8 and 9, and
  // index 10 ends the drawing with 0.
  for (int y = 0; y < height; y++) {
    for (int x = 0; x < width; x++) {
      // A string shorter than its frame ends the drawing there.
      const auto index = static_cast<std::u32string::size_type>(y * width + x);
      if (index >= characters.size()) {
        return 0;
      }
      const char32_t character = characters[index];
      // A skipped cell gets no background either, so what was drawn there before shows through.
      // Later characters do not shift, as the index comes from x and y.
      if (transparent != 0 && character == transparent_character) {
        continue;
      }
      // The colour list may be shorter than the string, or empty; cells past its end have no
      // colours of their own.
      const CellColors own = index < cell_colors.size() ? cell_colors[index] : CellColors{};
      const Position cell(world_pos.getX() + x - x_offset, world_pos.getY() + y - y_offset);
      // `color_of_cell` is called only for a cell without its own foreground, so a frame coloured
      // throughout never logs an unsupported colour.
      drawCell(cell, character, own.foreground ? *own.foreground : color_of_cell(),
               own.background.value_or(getShownBackground()));
    }
  }
  return 0;
}

int GraphicsManager::finishDrawing() {
  if (!isStarted() || !surface) {
    return -1;
  }
  surface->finishDrawing();
  return 0;
}

int GraphicsManager::refreshDisplay() {
  if (!isStarted()) {
    return logNotStarted(*this);
  }
  if (!surface) {
    return -1;
  }
  // Shown before clearing, since the reverse order would wipe the finished frame. A background set
  // during a frame thus fills the window only from this clear on, though characters drawn after
  // the change already use it.
  surface->present();
  surface->clear(getShownBackground());
  return 0;
}

bool GraphicsManager::setBackgroundColor(Color color) {
  if (!isSupportedColor(color)) {
    LogManager::getInstance().writeLog(
        LOG_DETAIL,
        "GraphicsManager::setBackgroundColor(): Color %d not supported.  Not changing color.",
        color);
    return false;
  }
  background_color = color;
  // getShownBackground() prefers the RGB value, so leaving one set would hide the new colour. A
  // refused colour returns earlier and keeps it.
  background_rgb.reset();
  return true;
}

void GraphicsManager::setBackgroundColor(Rgb color) {
  background_rgb = color;
}

Color GraphicsManager::getBackgroundColor() const {
  return background_color;
}

std::optional<Rgb> GraphicsManager::getBackgroundRgb() const {
  return background_rgb;
}

Rgb GraphicsManager::getShownBackground() const {
  // Asked for every drawn character: the palette only when it is needed.
  return background_rgb ? *background_rgb : screenColor(background_color);
}

void GraphicsManager::setDrawingPath(DrawingPath path) {
  if (!surface) {
    return;
  }
  drawing_path = path;
  surface->setDrawingPath(path);
}

DrawingPath GraphicsManager::getDrawingPath() const {
  return drawing_path;
}

int GraphicsManager::getHorizontalChars() const {
  return window_horizontal_chars;
}

int GraphicsManager::getVerticalChars() const {
  return window_vertical_chars;
}

int GraphicsManager::getHorizontalPixels() const {
  return window_horizontal_pixels;
}

int GraphicsManager::getVerticalPixels() const {
  return window_vertical_pixels;
}

// The manager keeps ownership: the pointer must not be deleted or used after shutDown().
CellSurface *GraphicsManager::getSurface() const {
  return surface.get();
}

// Divided as floats to keep the fraction: 1024 pixels over 80 cells give 12.8, not 12. Before the
// first start-up this is 0 / 0, a NaN that truncateToInt() turns into 0.
float cellWidth() {
  const GraphicsManager &graphics = GraphicsManager::getInstance();
  return static_cast<float>(graphics.getHorizontalPixels()) /
         static_cast<float>(graphics.getHorizontalChars());
}

float cellHeight() {
  const GraphicsManager &graphics = GraphicsManager::getInstance();
  return static_cast<float>(graphics.getVerticalPixels()) /
         static_cast<float>(graphics.getVerticalChars());
}

// With cells 12.8 pixels wide, column 3 starts at 38.4 and gives pixel 38; column -1 gives -12.
Position spacesToPixels(Position spaces) {
  Position pixels(truncateToInt(static_cast<float>(spaces.getX()) * cellWidth()),
                  truncateToInt(static_cast<float>(spaces.getY()) * cellHeight()));
  LogManager::getInstance().writeLog(LOG_PARSE, "spacesToPixels(): spaces (%d,%d) = pixels (%d,%d)",
                                     spaces.getX(), spaces.getY(), pixels.getX(), pixels.getY());
  return pixels;
}

// Not an exact inverse of spacesToPixels() when cells have a fractional size: at 12.8 pixels a
// cell, pixel 38 gives 2.97 and so column 2, though column 3 gave 38. Pixel -5 gives column 0, as
// truncation goes toward zero.
Position pixelsToSpaces(Position pixels) {
  Position spaces(truncateToInt(static_cast<float>(pixels.getX()) / cellWidth()),
                  truncateToInt(static_cast<float>(pixels.getY()) / cellHeight()));
  LogManager::getInstance().writeLog(LOG_PARSE, "pixelsToSpaces(): pixels (%d,%d) = spaces (%d,%d)",
                                     pixels.getX(), pixels.getY(), spaces.getX(), spaces.getY());
  return spaces;
}

} // namespace vn
