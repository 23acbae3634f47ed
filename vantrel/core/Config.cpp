/*
 * Holds the engine's settings in one shared object and fills it from the configuration text and
 * the environment. readConfig() turns the file into a single string, loadConfig() has match()
 * parse that string once, and the load helpers then look up one key each and pass what they find
 * to a Config setter. A key that is absent or has an empty value calls no setter, so the value
 * already held stays. The lookups share the state match() keeps between calls, so the parse has to
 * come before them. GameManager::startUp() loads the settings before it starts the other managers,
 * which is when the window size and headless mode start to matter.
 */
#include "vantrel/core/Config.h"

#include <cstdlib>
#include <fstream>
#include <utility>

#include "vantrel/core/KeyValue.h"
#include "vantrel/core/LogManager.h"
#include "vantrel/graphics/Color.h"

namespace vn {

namespace {

const int DEFAULT_WINDOW_HORIZONTAL_PIXELS = 1024;
const int DEFAULT_WINDOW_VERTICAL_PIXELS = 768;
const int DEFAULT_WINDOW_HORIZONTAL_CHARS = 80;
const int DEFAULT_WINDOW_VERTICAL_CHARS = 24;
// Never used as a seed itself: GameManager::seedRandomGenerator() puts the current time in its
// place.
const int DEFAULT_RANDOM_SEED = 0;
const char COMMENT_MARK = '#';
const char CARRIAGE_RETURN = '\r';
// Shared by loadFlag() and flagText(), so the log shows a flag in the spelling the file takes.
const char *const TRUE_TEXT = "true";
const char *const FALSE_TEXT = "false";
const char *const STYLE_DEFAULT_NAME = "default";
const char *const STYLE_FULLSCREEN_NAME = "fullscreen";
const char *const RULE = "-----------------------------------";
const char *const PLATFORM_VARIABLE = "VN_PLATFORM";

/// The value of `key` in the text parsed last; empty when absent.
std::string lookUp(const std::string &key) {
  // The empty first argument asks about the text already parsed; parsing another text in between
  // would change the answers.
  return match("", key);
}

// The setter is a pointer to member, so one helper serves any int setting. No range is checked
// here, unlike in loadWindowSize().
void loadNumber(const std::string &key, void (Config::*setter)(int)) {
  std::string value = lookUp(key);
  if (!value.empty()) {
    (Config::getInstance().*setter)(toInt(value));
  }
}

/// A window size no window can have (0 pixels, or more than a screen) is
/// refused before any window is opened, keeping the size already set.
void loadWindowSize(const std::string &key, void (Config::*setter)(int), int min, int max) {
  std::string value = lookUp(key);
  if (value.empty()) {
    return;
  }
  const int size = toInt(value);
  // Both limits are allowed: with 1 and 1000 for cells, 1 and 1000 are stored, while 0 and 1001
  // are logged and dropped.
  if (size < min || size > max) {
    LogManager::getInstance().writeError("loadConfig(): %s %d not in range [%d,%d].  Ignored.",
                                         key.c_str(), size, min, max);
    return;
  }
  (Config::getInstance().*setter)(size);
}

// An empty value looks the same as a missing key, so the file cannot set a text to empty; the
// default remains.
void loadText(const std::string &key, void (Config::*setter)(std::string)) {
  std::string value = lookUp(key);
  if (!value.empty()) {
    (Config::getInstance().*setter)(value);
  }
}

// Only the exact text "true" switches a flag on. Any other non-empty value, such as "TRUE" or "1",
// switches it off rather than being ignored.
void loadFlag(const std::string &key, void (Config::*setter)(bool)) {
  std::string value = lookUp(key);
  if (!value.empty()) {
    (Config::getInstance().*setter)(value == TRUE_TEXT);
  }
}

void loadBackgroundColor() {
  std::string value = lookUp("window_background_color");
  if (value.empty()) {
    return;
  }
  Color color;
  Rgb rgb{};
  // Names are tried before hex. The type of the argument then picks the setter: a Color goes to
  // the int overload, an Rgb to the other.
  if (colorFromName(value, color)) {
    Config::getInstance().setWindowBackgroundColor(color);
  } else if (rgbFromHex(value, rgb)) {
    Config::getInstance().setWindowBackgroundColor(rgb);
  } else {
    LogManager::getInstance().writeLog("loadConfig(): Unsupported window color '%s'",
                                       value.c_str());
  }
}

void loadWindowStyle() {
  std::string value = lookUp("window_style");
  if (value.empty()) {
    return;
  }
  if (value == STYLE_FULLSCREEN_NAME) {
    Config::getInstance().setWindowStyle(WINDOW_STYLE_FULLSCREEN);
  } else if (value == STYLE_DEFAULT_NAME) {
    Config::getInstance().setWindowStyle(WINDOW_STYLE_DEFAULT);
  } else {
    LogManager::getInstance().writeLog("loadConfig(): Unsupported window style '%s'",
                                       value.c_str());
  }
}

void loadDrawingPath() {
  std::string value = lookUp("drawing");
  if (value.empty()) {
    return;
  }
  DrawingPath path;
  if (drawingPathFromName(value, path)) {
    Config::getInstance().setDrawingPath(path);
  } else {
    LogManager::getInstance().writeLog("loadConfig(): Unsupported drawing '%s'", value.c_str());
  }
}

// Takes the value rather than a key, because it comes from the file in one call and from the
// environment in another. An unknown name leaves the earlier choice standing.
void loadPlatform(const std::string &value) {
  if (value.empty()) {
    return;
  }
  SurfacePlace place;
  if (surfacePlaceFromName(value, place)) {
    Config::getInstance().setPlatform(place);
  } else {
    LogManager::getInstance().writeLog("loadConfig(): Unsupported platform '%s'", value.c_str());
  }
}

const char *flagText(bool flag) {
  return flag ? TRUE_TEXT : FALSE_TEXT;
}

} // namespace

// window_background_rgb is not listed and so starts empty, which leaves BLACK in force until an
// RGB value is set.
Config::Config()
    : window_horizontal_pixels(DEFAULT_WINDOW_HORIZONTAL_PIXELS),
      window_vertical_pixels(DEFAULT_WINDOW_VERTICAL_PIXELS),
      window_horizontal_chars(DEFAULT_WINDOW_HORIZONTAL_CHARS),
      window_vertical_chars(DEFAULT_WINDOW_VERTICAL_CHARS), window_style(WINDOW_STYLE_DEFAULT),
      window_background_color(BLACK), frame_time(FRAME_TIME_DEFAULT),
      window_title(WINDOW_TITLE_DEFAULT), show_mouse(false), headless(false),
      font_file(FONT_FILE_DEFAULT), random_seed(DEFAULT_RANDOM_SEED), read_input_early(false),
      drawing_path(DRAWING_PAINTED), platform(SURFACE_AUTOMATIC) {}

Config &Config::getInstance() {
  static Config instance;
  return instance;
}

int Config::getWindowHorizontalPixels() const {
  return window_horizontal_pixels;
}

// The limits are applied in loadWindowSize(), not here: a direct call with 0 stores 0. Callers can
// test a size with windowPixelsInRange() first.
void Config::setWindowHorizontalPixels(int value) {
  window_horizontal_pixels = value;
}

int Config::getWindowVerticalPixels() const {
  return window_vertical_pixels;
}

void Config::setWindowVerticalPixels(int value) {
  window_vertical_pixels = value;
}

int Config::getWindowHorizontalChars() const {
  return window_horizontal_chars;
}

void Config::setWindowHorizontalChars(int value) {
  window_horizontal_chars = value;
}

int Config::getWindowVerticalChars() const {
  return window_vertical_chars;
}

void Config::setWindowVerticalChars(int value) {
  window_vertical_chars = value;
}

int Config::getWindowStyle() const {
  return window_style;
}

void Config::setWindowStyle(int value) {
  window_style = value;
}

int Config::getWindowBackgroundColor() const {
  return window_background_color;
}

void Config::setWindowBackgroundColor(int value) {
  window_background_color = value;
  // The RGB value wins while it is present, so without this reset a newly set colour name would
  // have no effect.
  window_background_rgb.reset();
}

std::optional<Rgb> Config::getWindowBackgroundRgb() const {
  return window_background_rgb;
}

// The Color value is left as it was, so getWindowBackgroundColor() still returns the earlier
// colour; ask getWindowBackgroundRgb() first.
void Config::setWindowBackgroundColor(Rgb value) {
  window_background_rgb = value;
}

int Config::getFrameTime() const {
  return frame_time;
}

// GameManager::run() copies this once as it starts, so a change made during a run does not alter
// that run's pace.
void Config::setFrameTime(int value) {
  frame_time = value;
}

std::string Config::getWindowTitle() const {
  return window_title;
}

void Config::setWindowTitle(std::string value) {
  window_title = std::move(value);
}

bool Config::getShowMouse() const {
  return show_mouse;
}

void Config::setShowMouse(bool value) {
  show_mouse = value;
}

bool Config::getHeadless() const {
  return headless;
}

void Config::setHeadless(bool value) {
  headless = value;
}

std::string Config::getFontFile() const {
  return font_file;
}

void Config::setFontFile(std::string value) {
  font_file = std::move(value);
}

int Config::getRandomSeed() const {
  return random_seed;
}

// Takes effect when GameManager::startUp() seeds the generators; setting it later does not reseed
// them.
void Config::setRandomSeed(int value) {
  random_seed = value;
}

bool Config::getReadInputEarly() const {
  return read_input_early;
}

void Config::setReadInputEarly(bool value) {
  read_input_early = value;
}

DrawingPath Config::getDrawingPath() const {
  return drawing_path;
}

void Config::setDrawingPath(DrawingPath value) {
  drawing_path = value;
}

SurfacePlace Config::getPlatform() const {
  return platform;
}

void Config::setPlatform(SurfacePlace value) {
  platform = value;
}

void Config::writeToLog() const {
  const LogManager &log = LogManager::getInstance();
  log.writeLog(LOG_PROGRESS, "%s", RULE);
  log.writeLog(LOG_PROGRESS, "Vantrel configuration:");
  log.writeLog(LOG_PROGRESS, "  Window horizontal pixels: %d", window_horizontal_pixels);
  log.writeLog(LOG_PROGRESS, "  Window vertical pixels: %d", window_vertical_pixels);
  log.writeLog(LOG_PROGRESS, "  Window horizontal characters: %d", window_horizontal_chars);
  log.writeLog(LOG_PROGRESS, "  Window vertical characters: %d", window_vertical_chars);
  log.writeLog(LOG_PROGRESS, "  Window background color: %d", window_background_color);
  // Written only when an RGB value is held; the colour number logged just above is then not the
  // one the window takes.
  if (window_background_rgb) {
    log.writeLog(LOG_PROGRESS, "  Window background RGB: %s",
                 hexText(*window_background_rgb).c_str());
  }
  log.writeLog(LOG_PROGRESS, "  Frame time: %d", frame_time);
  log.writeLog(LOG_PROGRESS, "  Window style: %s",
               window_style == WINDOW_STYLE_DEFAULT ? STYLE_DEFAULT_NAME : STYLE_FULLSCREEN_NAME);
  log.writeLog(LOG_PROGRESS, "  Window title: %s", window_title.c_str());
  log.writeLog(LOG_PROGRESS, "  Show mouse: %s", flagText(show_mouse));
  log.writeLog(LOG_PROGRESS, "  Headless: %s", flagText(headless));
  log.writeLog(LOG_PROGRESS, "  Font file: %s", font_file.c_str());
  log.writeLog(LOG_PROGRESS, "  Random seed: %d", random_seed);
  log.writeLog(LOG_PROGRESS, "  Platform: %s", surfacePlaceName(platform).c_str());
  log.writeLog(LOG_PROGRESS, "%s", RULE);
}

// Both ends count as inside: 1 and 16384 pass, 0 and 16385 do not.
bool windowPixelsInRange(int pixels) {
  return pixels >= MIN_WINDOW_PIXELS && pixels <= MAX_WINDOW_PIXELS;
}

bool windowCharsInRange(int chars) {
  return chars >= MIN_WINDOW_CHARS && chars <= MAX_WINDOW_CHARS;
}

std::string readConfig() {
  std::ifstream file(CONFIG_FILENAME);
  if (!file) {
    LogManager::getInstance().writeLog(LOG_PROGRESS,
                                       "readConfig(): Cannot open Vantrel configuration file '%s'.",
                                       CONFIG_FILENAME.c_str());
    return "";
  }
  // Entry lines are joined with nothing in between: each must end with its comma.
  std::string config;
  std::string line;
  while (std::getline(file, line)) {
    // getline() removes only the line feed, so a file with CR LF endings leaves a carriage return.
    // It goes before the empty test, so that a blank line counts as blank and no stray byte lands
    // inside the joined text.
    if (!line.empty() && line.back() == CARRIAGE_RETURN) {
      line.pop_back();
    }
    // A comment mark counts only as the very first character. A '#' further along stays, which
    // lets a value such as "#102030" through, but an indented '#' line is kept as an entry.
    if (!line.empty() && line.front() != COMMENT_MARK) {
      config += line;
    }
  }
  return config;
}

// Values found here replace what was set earlier, so a setting made before GameManager::startUp()
// lasts only if the file has no usable value for it.
void loadConfig(std::string config) {
  // Parse once; every lookup below answers from this parse.
  match(config, "");
  loadWindowSize("window_horizontal_pixels", &Config::setWindowHorizontalPixels, MIN_WINDOW_PIXELS,
                 MAX_WINDOW_PIXELS);
  loadWindowSize("window_vertical_pixels", &Config::setWindowVerticalPixels, MIN_WINDOW_PIXELS,
                 MAX_WINDOW_PIXELS);
  loadWindowSize("window_horizontal_chars", &Config::setWindowHorizontalChars, MIN_WINDOW_CHARS,
                 MAX_WINDOW_CHARS);
  loadWindowSize("window_vertical_chars", &Config::setWindowVerticalChars, MIN_WINDOW_CHARS,
                 MAX_WINDOW_CHARS);
  loadBackgroundColor();
  loadWindowStyle();
  loadText("window_title", &Config::setWindowTitle);
  loadFlag("show_mouse", &Config::setShowMouse);
  loadFlag("headless", &Config::setHeadless);
  loadText("font_file", &Config::setFontFile);
  loadNumber("random_seed", &Config::setRandomSeed);
  loadDrawingPath();
  loadFlag("read_input_early", &Config::setReadInputEarly);
  // The environment's VN_PLATFORM over the file's: a user picks a terminal
  // for one run without editing the file.
  loadPlatform(lookUp("platform"));
  // Has to follow the file's platform, since the later call wins: "window" in the file and
  // "terminal" in the variable give the terminal.
  loadPlatformVariable();
}

void loadPlatformVariable() {
  const char *value = std::getenv(PLATFORM_VARIABLE);
  // getenv() returns null for an unset variable, and a std::string must not be built from null.
  // The empty text stands in for it, so unset and set-but-empty both leave the platform alone.
  loadPlatform(value != nullptr ? value : "");
}

} // namespace vn
