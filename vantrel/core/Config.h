#ifndef VN_CONFIG_H
#define VN_CONFIG_H

#include <optional>
#include <string>

#include "vantrel/platform/DrawingPath.h"
#include "vantrel/platform/Rgb.h"
#include "vantrel/platform/SurfacePlace.h"

namespace vn {

/// The configuration file, read from the working directory.
inline const std::string CONFIG_FILENAME = "vn-config.txt";
/// The default window title.
inline const std::string WINDOW_TITLE_DEFAULT = "Vantrel";
/// The default font file.
inline const std::string FONT_FILE_DEFAULT = "vn-font.ttf";
/// The default time of one game loop step, in milliseconds.
const int FRAME_TIME_DEFAULT = 33;
const int WINDOW_STYLE_DEFAULT = 5;    ///< title bar and close button
const int WINDOW_STYLE_FULLSCREEN = 8; ///< the whole screen, no decoration

/// Window sizes that can be opened and divided into cells: at least one pixel
/// and one cell each way, at most what a screen holds.
///@{
const int MIN_WINDOW_PIXELS = 1;
const int MAX_WINDOW_PIXELS = 16384;
const int MIN_WINDOW_CHARS = 1;
const int MAX_WINDOW_CHARS = 1000;
///@}

/// The engine's settings, each with a default. loadConfig() takes them from
/// vn-config.txt under the keys quoted below; the setters store any value as
/// given.
class Config {
public:
  /// The one configuration, made with the defaults on first use.
  static Config &getInstance();

  Config(const Config &) = delete;
  Config &operator=(const Config &) = delete;

  /// "window_horizontal_pixels": the window width in pixels, 1024 by default.
  ///@{
  int getWindowHorizontalPixels() const;
  void setWindowHorizontalPixels(int value);
  ///@}

  /// "window_vertical_pixels": the window height in pixels, 768 by default.
  ///@{
  int getWindowVerticalPixels() const;
  void setWindowVerticalPixels(int value);
  ///@}

  /// "window_horizontal_chars": the cells across the window, 80 by default.
  ///@{
  int getWindowHorizontalChars() const;
  void setWindowHorizontalChars(int value);
  ///@}

  /// "window_vertical_chars": the cells down the window, 24 by default.
  ///@{
  int getWindowVerticalChars() const;
  void setWindowVerticalChars(int value);
  ///@}

  /// "window_style": "default" (WINDOW_STYLE_DEFAULT, the default) or
  /// "fullscreen" (WINDOW_STYLE_FULLSCREEN).
  ///@{
  int getWindowStyle() const;
  void setWindowStyle(int value);
  ///@}

  /// "window_background_color": a colour name such as "black", the default,
  /// held as the Color value; or "#rrggbb", held as the RGB value, which the
  /// window then takes instead. Setting either kind replaces the other.
  ///@{
  int getWindowBackgroundColor() const;
  void setWindowBackgroundColor(int value);
  std::optional<Rgb> getWindowBackgroundRgb() const;
  void setWindowBackgroundColor(Rgb value);
  ///@}

  /// The time of one game loop step in milliseconds, FRAME_TIME_DEFAULT by
  /// default; the file has no key for it. A game sets it before
  /// GameManager::run for a faster or slower loop. For things that happen
  /// after a time (a hint shown for 4 s, a hazard every 80 ms), start a timer
  /// with WorldManager::startTimer and WorldManager::stepsFor, which counts
  /// milliseconds in steps of this frame time.
  ///@{
  int getFrameTime() const;
  void setFrameTime(int value);
  ///@}

  /// "window_title": the window's title, WINDOW_TITLE_DEFAULT by default.
  ///@{
  std::string getWindowTitle() const;
  void setWindowTitle(std::string value);
  ///@}

  /// "show_mouse": "true" shows the mouse pointer over the window; false by default.
  ///@{
  bool getShowMouse() const;
  void setShowMouse(bool value);
  ///@}

  /// "headless": "true" runs without a window or input; false by default.
  ///@{
  bool getHeadless() const;
  void setHeadless(bool value);
  ///@}

  /// "font_file": the font the characters are drawn in, FONT_FILE_DEFAULT by default.
  ///@{
  std::string getFontFile() const;
  void setFontFile(std::string value);
  ///@}

  /// "random_seed": the seed of the random numbers; 0, the default, seeds
  /// from the time of start-up.
  ///@{
  int getRandomSeed() const;
  void setRandomSeed(int value);
  ///@}

  /// "drawing": "painted" (the default; "batched" is read as it) or
  /// "per-cell", see DrawingPath.
  ///@{
  DrawingPath getDrawingPath() const;
  void setDrawingPath(DrawingPath value);
  ///@}

  /// "platform": where the game plays, "auto" (the default: a window, or the
  /// terminal when no display can be reached), "window" or "terminal". The
  /// environment variable VN_PLATFORM, when set, wins over the file.
  ///@{
  SurfacePlace getPlatform() const;
  void setPlatform(SurfacePlace value);
  ///@}

  /// "read_input_early": "true" has the game loop read the input at the start
  /// of each frame, a whole frame before the picture that answers it is
  /// shown; by default it sleeps first and reads the input as late as the
  /// frame's work allows. Read when GameManager::run starts.
  ///@{
  bool getReadInputEarly() const;
  void setReadInputEarly(bool value);
  ///@}

  /// Writes every setting to the log at level 1.
  void writeToLog() const;

private:
  Config();

  int window_horizontal_pixels;
  int window_vertical_pixels;
  int window_horizontal_chars;
  int window_vertical_chars;
  int window_style;
  int window_background_color;
  std::optional<Rgb> window_background_rgb;
  int frame_time;
  std::string window_title;
  bool show_mouse;
  bool headless;
  std::string font_file;
  int random_seed;
  bool read_input_early;
  DrawingPath drawing_path;
  SurfacePlace platform;
};

/// Whether a window size in pixels, or in cells, lies within
/// [MIN_WINDOW_PIXELS, MAX_WINDOW_PIXELS], or [MIN_WINDOW_CHARS, MAX_WINDOW_CHARS].
///@{
bool windowPixelsInRange(int pixels);
bool windowCharsInRange(int chars);
///@}

/// The configuration file's entry lines joined into one key-value text; empty
/// when the file cannot be opened.
std::string readConfig();

/// Copies every recognised key of `config` into Config, then VN_PLATFORM. A
/// window size out of range, or an unknown colour, style, drawing or
/// platform name, is logged and ignored.
void loadConfig(std::string config);

/// Sets the platform from the environment variable VN_PLATFORM, when it is
/// set; an unknown name is logged and ignored.
void loadPlatformVariable();

} // namespace vn

#endif
