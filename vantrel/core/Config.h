#ifndef VN_CONFIG_H
#define VN_CONFIG_H

#include <string>

#include "vantrel/graphics/DrawingPath.h"

namespace vn {

inline const std::string CONFIG_FILENAME = "vn-config.txt";
inline const std::string WINDOW_TITLE_DEFAULT = "Vantrel";
inline const std::string FONT_FILE_DEFAULT = "vn-font.ttf";
const int FRAME_TIME_DEFAULT = 33;
const int WINDOW_STYLE_DEFAULT = 5; ///< title bar and close button
const int WINDOW_STYLE_FULLSCREEN = 8;

/// Window sizes that can be opened and divided into cells: at least one pixel
/// and one cell each way, at most what a screen holds.
const int MIN_WINDOW_PIXELS = 1;
const int MAX_WINDOW_PIXELS = 16384;
const int MIN_WINDOW_CHARS = 1;
const int MAX_WINDOW_CHARS = 1000;

/// The engine's settings, each with a default.
class Config {
public:
  static Config &getInstance();

  Config(const Config &) = delete;
  Config &operator=(const Config &) = delete;

  int getWindowHorizontalPixels() const;
  void setWindowHorizontalPixels(int value);
  int getWindowVerticalPixels() const;
  void setWindowVerticalPixels(int value);
  int getWindowHorizontalChars() const;
  void setWindowHorizontalChars(int value);
  int getWindowVerticalChars() const;
  void setWindowVerticalChars(int value);
  int getWindowStyle() const;
  void setWindowStyle(int value);
  int getWindowBackgroundColor() const;
  void setWindowBackgroundColor(int value);
  int getFrameTime() const;
  void setFrameTime(int value);
  std::string getWindowTitle() const;
  void setWindowTitle(std::string value);
  bool getShowMouse() const;
  void setShowMouse(bool value);
  bool getHeadless() const;
  void setHeadless(bool value);
  std::string getFontFile() const;
  void setFontFile(std::string value);
  int getRandomSeed() const;
  void setRandomSeed(int value);
  DrawingPath getDrawingPath() const;
  void setDrawingPath(DrawingPath value);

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
  int frame_time;
  std::string window_title;
  bool show_mouse;
  bool headless;
  std::string font_file;
  int random_seed;
  DrawingPath drawing_path;
};

bool windowPixelsInRange(int pixels);
bool windowCharsInRange(int chars);

/// The configuration file's entry lines joined into one key-value text; empty
/// when the file cannot be opened.
std::string readConfig();

/// Copies every recognised key of `config` into Config.
void loadConfig(std::string config);

} // namespace vn

#endif
