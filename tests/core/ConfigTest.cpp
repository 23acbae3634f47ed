/*
 * Checks how configuration text becomes settings, from the file through readConfig and loadConfig
 * to the values Config hands out and the lines logged on the way. A table of files drives one
 * parameterised test, which compares a snapshot of the settings with the defaults plus the row's
 * changes. The later tests take single subjects: joined lines, setters, the log listing, platform,
 * colors, drawing path and early input. Config is one shared instance, so the tests that loop over
 * rows set the value under test before each load.
 */
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/TestLog.h"
#include "support/TestRunDir.h"
#include "vantrel/core/Config.h"
#include "vantrel/core/LogManager.h"
#include "vantrel/graphics/Color.h"

namespace vn {
namespace {

/// Every setting, read from Config at once, so a row can say what changed.
struct Settings {
  // These defaults are also the expected result for each key a row leaves out; the NoFile row
  // checks them against Config itself.
  int horizontal_pixels = 1024;
  int vertical_pixels = 768;
  int horizontal_chars = 80;
  int vertical_chars = 24;
  int style = 5;
  int background_color = 0;
  int frame_time = 33;
  std::string title = "Vantrel";
  bool show_mouse = false;
  bool headless = false;
  std::string font_file = "vn-font.ttf";
  int random_seed = 0;

  static Settings current() {
    const Config &config = Config::getInstance();
    // Filled by position, so the getters must keep the order of the fields: two swapped int values
    // would still compile.
    return {config.getWindowHorizontalPixels(),
            config.getWindowVerticalPixels(),
            config.getWindowHorizontalChars(),
            config.getWindowVerticalChars(),
            config.getWindowStyle(),
            config.getWindowBackgroundColor(),
            config.getFrameTime(),
            config.getWindowTitle(),
            config.getShowMouse(),
            config.getHeadless(),
            config.getFontFile(),
            config.getRandomSeed()};
  }

  // A field missing from this comparison could differ without failing a row, so a new field has to
  // be added here too.
  bool operator==(const Settings &other) const {
    return horizontal_pixels == other.horizontal_pixels &&
           vertical_pixels == other.vertical_pixels && horizontal_chars == other.horizontal_chars &&
           vertical_chars == other.vertical_chars && style == other.style &&
           background_color == other.background_color && frame_time == other.frame_time &&
           title == other.title && show_mouse == other.show_mouse && headless == other.headless &&
           font_file == other.font_file && random_seed == other.random_seed;
  }
};

// GoogleTest prints both sides with this when two Settings differ.
std::ostream &operator<<(std::ostream &out, const Settings &s) {
  return out << "{" << s.horizontal_pixels << "x" << s.vertical_pixels << " px, "
             << s.horizontal_chars << "x" << s.vertical_chars << " chars, style " << s.style
             << ", color " << s.background_color << ", frame " << s.frame_time << ", title '"
             << s.title << "', mouse " << s.show_mouse << ", headless " << s.headless << ", font '"
             << s.font_file << "', seed " << s.random_seed << "}";
}

/// Config and the log in a fresh run directory; log lines are bare messages.
class ConfigTest : public testing::Test {
protected:
  void SetUp() override {
    // A log that does not start ends the test before its body runs.
    ASSERT_EQ(test::startLog(test::LogPrefix::HIDDEN), 0);
    LogManager::getInstance().setLogLevel(1);
  }
  void TearDown() override { test::stopLog(); }

  // Built before SetUp and destroyed after TearDown, so the directory outlasts the log.
  test::TestRunDir run_dir;
};

struct ConfigCase {
  const char *name;
  std::optional<std::string> file; ///< none: no configuration file at all
  // Edits a Settings that holds the defaults; an empty function means the file must change
  // nothing.
  std::function<void(Settings &)> changes;
  // The whole log in order, so an empty list also demands that no warning was written.
  std::vector<std::string> log_lines;
};

// GoogleTest finds this by argument type and shows the row's name instead of the bytes of the
// struct.
void PrintTo(const ConfigCase &test, std::ostream *out) {
  *out << test.name;
}

// Has to stay above CONFIG_CASES, which copies it while being initialised: objects in one file are
// initialised in order of definition.
const std::string LONG_TITLE(200000, 't');

// Commas, not line ends, separate entries. Without them the two lines join, the first value ends
// at the second colon as "800window_vertical_pixels", and atoi reads 800 from it. The seed
// -4294967297 must give the lowest int; cutting it to 32 bits would give -1. The binary row passes
// its length, 15, because the string would otherwise end at its leading zero byte.
const std::vector<ConfigCase> CONFIG_CASES = {
    {"NoFile",
     std::nullopt,
     [](Settings &) {},
     {"readConfig(): Cannot open Vantrel configuration file 'vn-config.txt'."}},
    {"EmptyFile", "", [](Settings &) {}, {}},
    {"CommentsAndEmptyLinesOnly", "# window_vertical_chars:30,\n\n\r\n#\n", [](Settings &) {}, {}},
    {"EveryKey",
     "window_horizontal_pixels:800,\nwindow_vertical_pixels:600,\n"
     "window_horizontal_chars:100,\nwindow_vertical_chars:30,\n"
     "window_style:fullscreen,\nwindow_background_color:yellow,\nwindow_title:My Game,\n"
     "show_mouse:true,\nheadless:true,\nfont_file:other.ttf,\nrandom_seed:1234,\n",
     [](Settings &s) {
       // In field order. The 33 is the default frame time, as this row has no key for it, and 8 is
       // the style that "fullscreen" selects.
       s = {800, 600, 100, 30, 8, YELLOW, 33, "My Game", true, true, "other.ttf", 1234};
     },
     {}},
    {"TwoLinesWithCommas",
     "window_horizontal_pixels:800,\nwindow_vertical_pixels:600,\n",
     [](Settings &s) {
       s.horizontal_pixels = 800;
       s.vertical_pixels = 600;
     },
     {}},
    {"LinesWithoutCommasJoinIntoOneEntry",
     "window_horizontal_pixels:800\nwindow_vertical_pixels:600\n",
     [](Settings &s) { s.horizontal_pixels = 800; },
     {}},
    {"CarriageReturnLineEnds",
     "window_title:Crlf,\r\nwindow_vertical_chars:30,\r\n",
     [](Settings &s) {
       s.title = "Crlf";
       // The carriage return has to go along with the newline, or it would be joined to the front
       // of this key.
       s.vertical_chars = 30;
     },
     {}},
    {"CommentOnlyAtTheFirstCharacter",
     "#window_horizontal_chars:100,\n  #note:1,window_vertical_chars:30,\n",
     [](Settings &s) { s.vertical_chars = 30; },
     {}},
    {"BlanksAreNotTrimmed",
     "window_vertical_chars: 30,\nwindow_title: Spaced ,\n window_horizontal_chars:100,\n",
     [](Settings &s) {
       s.vertical_chars = 30; // as atoi reads " 30"
       // Both blanks stay in the title. The blank before window_horizontal_chars stays as well and
       // makes it an unknown key, so that setting keeps its 80.
       s.title = " Spaced ";
     },
     {}},
    {"UnsupportedNamesAreLoggedAndIgnored",
     "window_background_color:Yellow,\nwindow_style:windowed,\n",
     [](Settings &) {},
     {"loadConfig(): Unsupported window color 'Yellow'",
      "loadConfig(): Unsupported window style 'windowed'"}},
    {"DefaultStyleAndColorNames",
     "window_style:default,\nwindow_background_color:white,\n",
     [](Settings &s) { s.background_color = WHITE; },
     {}},
    {"OnlyLowerCaseTrueIsTrue", "show_mouse:TRUE,\nheadless:yes,\n", [](Settings &) {}, {}},
    {"NumbersAsAtoiReadsThem",
     "window_horizontal_pixels:800px,\nrandom_seed:+42,\n",
     [](Settings &s) {
       // atoi stops at the first character that is not a digit, so "800px" counts as 800; a
       // leading plus sign is accepted.
       s.horizontal_pixels = 800;
       s.random_seed = 42;
     },
     {}},
    {"NumbersBeyondIntAreClamped",
     "window_horizontal_pixels:99999999999999999999,\nrandom_seed:-4294967297,\n",
     [](Settings &s) { s.random_seed = -2147483647 - 1; },
     {"loadConfig(): window_horizontal_pixels 2147483647 not in range [1,16384].  Ignored."}},
    {"WindowSizesNoWindowCanHaveAreRefused",
     "window_horizontal_pixels:0,\nwindow_vertical_pixels:100000,\n"
     "window_horizontal_chars:-5,\nwindow_vertical_chars:wide,\n",
     [](Settings &) {},
     {"loadConfig(): window_horizontal_pixels 0 not in range [1,16384].  Ignored.",
      "loadConfig(): window_vertical_pixels 100000 not in range [1,16384].  Ignored.",
      "loadConfig(): window_horizontal_chars -5 not in range [1,1000].  Ignored.",
      "loadConfig(): window_vertical_chars 0 not in range [1,1000].  Ignored."}},
    {"WindowSizesAtTheirBoundsAreTaken",
     "window_horizontal_pixels:1,\nwindow_vertical_pixels:16384,\n"
     "window_horizontal_chars:1000,\nwindow_vertical_chars:1,\n",
     [](Settings &s) {
       // Both ends of each range are valid: 1 and 16384 for pixels, 1 and 1000 for characters. In
       // the row before, values outside them are logged and the defaults kept; "wide" is refused
       // because atoi makes it 0.
       s.horizontal_pixels = 1;
       s.vertical_pixels = 16384;
       s.horizontal_chars = 1000;
       s.vertical_chars = 1;
     },
     {}},
    {"ValueEndsAtASecondColon",
     "window_title:My Game: Part 2,\n",
     [](Settings &s) { s.title = "My Game"; },
     {}},
    {"FirstOccurrenceWinsAndEmptyValuesAreAbsent",
     "window_vertical_chars:30,\nwindow_vertical_chars:40,\nwindow_title:,\nfont_file,\n",
     [](Settings &s) { s.vertical_chars = 30; },
     {}},
    {"UnknownKeysAndGarbageAreIgnored",
     "frame_time:10,\nnonsense,,,:::\n,,\n:x,\nwindow_vertical_chars:30,\n",
     [](Settings &) {}, // the item of colons ends the parse before window_vertical_chars
     {}},
    {"VeryLongLine",
     "window_title:" + LONG_TITLE + ",\nwindow_vertical_chars:30,\n",
     [](Settings &s) {
       s.title = LONG_TITLE;
       // Shows that the entry after a title of 200000 characters is still read.
       s.vertical_chars = 30;
     },
     {}},
    {"BinaryBytes",
     std::string("\x00\xff\xfe\x01\x02,\n\x89PNG\r\x1a,\n", 15) + "window_vertical_chars:30,\n",
     [](Settings &s) { s.vertical_chars = 30; },
     {}},
};

class ConfigFileTest : public ConfigTest, public testing::WithParamInterface<ConfigCase> {};

TEST_P(ConfigFileTest, FileContentBecomesSettings) {
  const ConfigCase &test = GetParam();
  // Writing nothing differs from writing an empty file: only the missing file makes readConfig log
  // that it cannot open it.
  if (test.file) {
    run_dir.writeFile(CONFIG_FILENAME, *test.file);
  }
  Settings expected;
  // Turns the defaults into this row's expected settings; keys that the row does not touch are
  // compared too, so a side effect on another setting fails it.
  test.changes(expected);

  loadConfig(readConfig());

  EXPECT_EQ(Settings::current(), expected);
  EXPECT_EQ(test::logLines(), test.log_lines);
}

INSTANTIATE_TEST_SUITE_P(Rows, ConfigFileTest, testing::ValuesIn(CONFIG_CASES),
                         [](const testing::TestParamInfo<ConfigCase> &info) {
                           // Becomes the end of the test's name, so row names must be unique and
                           // made of letters, digits and underscores.
                           return std::string(info.param.name);
                         });

TEST_F(ConfigTest, ReadConfigJoinsEntryLinesWithNothingBetween) {
  // The "#b" line and the empty line vanish, while "  #c:3," stays because its # is not the first
  // character. Only one carriage return is taken off a line end, so "d:4\r\r\n" leaves "d:4\r",
  // and the last line needs no newline.
  run_dir.writeFile(CONFIG_FILENAME, "a:1,\r\n#b:2,\n\n  #c:3,\nd:4\r\r\ne:5");
  EXPECT_EQ(readConfig(), "a:1,  #c:3,d:4\re:5");
}

TEST_F(ConfigTest, SettersStoreWithoutChecks) {
  Config &config = Config::getInstance();
  // The range checks and their warnings belong to loadConfig; a setter takes even a negative frame
  // time or a color number without a name.
  config.setFrameTime(-1);
  config.setWindowBackgroundColor(42);
  config.setWindowTitle("");
  EXPECT_EQ(config.getFrameTime(), -1);
  EXPECT_EQ(config.getWindowBackgroundColor(), 42);
  EXPECT_EQ(config.getWindowTitle(), "");
}

TEST_F(ConfigTest, WriteToLogListsEverySettingAtLevelOne) {
  Config &config = Config::getInstance();
  LogManager::getInstance().setLogLevel(0);
  config.writeToLog();
  // At level 0 nothing is written, so the list compared further down holds the second writeToLog
  // alone.
  EXPECT_EQ(test::logLines(), std::vector<std::string>{});

  LogManager::getInstance().setLogLevel(1);
  config.setWindowStyle(7); // anything but the default style reads as full screen
  config.setShowMouse(true);
  config.setRandomSeed(-9);
  config.writeToLog();
  // The listing opens and closes with this line of 35 dashes; between them only style, mouse and
  // seed differ from the defaults.
  const std::string rule(35, '-');
  EXPECT_EQ(test::logLines(),
            (std::vector<std::string>{
                rule, "Vantrel configuration:", "  Window horizontal pixels: 1024",
                "  Window vertical pixels: 768", "  Window horizontal characters: 80",
                "  Window vertical characters: 24", "  Window background color: 0",
                "  Frame time: 33", "  Window style: fullscreen", "  Window title: Vantrel",
                "  Show mouse: true", "  Headless: false", "  Font file: vn-font.ttf",
                "  Random seed: -9", "  Platform: auto", rule}));
}

TEST_F(ConfigTest, PlatformComesFromTheFileAndTheEnvironmentOverIt) {
  struct Case {
    const char *file;
    const char *environment;
    SurfacePlace expected;
    std::vector<std::string> log_lines;
  };
  // A valid environment value beats the file. An unsupported one is logged and leaves the file's
  // choice, so "tty" over "terminal" still gives the terminal; an unsupported name in the file
  // leaves the setting as it was.
  const Case cases[] = {
      {"", nullptr, SURFACE_AUTOMATIC, {}},
      {"platform:terminal,", nullptr, SURFACE_TERMINAL, {}},
      {"platform:window,", "terminal", SURFACE_TERMINAL, {}},
      {"", "window", SURFACE_WINDOW, {}},
      {"platform:terminal,", "tty", SURFACE_TERMINAL, {"loadConfig(): Unsupported platform 'tty'"}},
      {"platform:curses,",
       nullptr,
       SURFACE_AUTOMATIC,
       {"loadConfig(): Unsupported platform 'curses'"}},
  };
  // The log is not emptied between rows, so the expected lines pile up in the same way.
  std::vector<std::string> logged;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.file);
    // The "curses" row changes nothing and would otherwise still see the terminal chosen by the
    // row before it.
    Config::getInstance().setPlatform(SURFACE_AUTOMATIC);
    if (c.environment != nullptr) {
      // The 1 lets the value replace one already set.
      setenv("VN_PLATFORM", c.environment, 1);
    } else {
      // Removes the value of an earlier row, or one the test program was started with, which would
      // override the file.
      unsetenv("VN_PLATFORM");
    }
    loadConfig(c.file);
    EXPECT_EQ(c.expected, Config::getInstance().getPlatform());
    logged.insert(logged.end(), c.log_lines.begin(), c.log_lines.end());
    EXPECT_EQ(logged, test::logLines());
  }
  // The environment belongs to the whole process, so a value left here would reach later tests run
  // in it.
  unsetenv("VN_PLATFORM");
}

TEST_F(ConfigTest, BackgroundColorTakesRgbBesideTheNames) {
  struct Case {
    const char *value;
    int color;
    std::optional<Rgb> rgb;
    std::vector<std::string> log_lines;
  };
  // An RGB value needs the # and exactly six hex digits, in either case. "#000000" must give an
  // Rgb of zeros and not an empty optional: black chosen by RGB is different from having no RGB
  // color.
  const Case cases[] = {
      {"#1A2b3c", BLACK, Rgb{0x1a, 0x2b, 0x3c}, {}},
      {"#000000", BLACK, Rgb{0, 0, 0}, {}},
      {"red", RED, std::nullopt, {}},
      {"#12345", BLACK, std::nullopt, {"loadConfig(): Unsupported window color '#12345'"}},
      {"#12345g", BLACK, std::nullopt, {"loadConfig(): Unsupported window color '#12345g'"}},
      {"1a2b3c", BLACK, std::nullopt, {"loadConfig(): Unsupported window color '1a2b3c'"}},
  };
  Config &config = Config::getInstance();
  for (const Case &c : cases) {
    // Setting a named color also drops the RGB one, so a row cannot inherit the color of the row
    // before.
    config.setWindowBackgroundColor(BLACK);
    const std::vector<std::string> before = test::logLines();
    // The # comes after the key here, so the line is not skipped as a comment.
    run_dir.writeFile(CONFIG_FILENAME, std::string("window_background_color:") + c.value + ",\n");

    loadConfig(readConfig());

    EXPECT_EQ(config.getWindowBackgroundColor(), c.color) << c.value;
    EXPECT_EQ(config.getWindowBackgroundRgb(), c.rgb) << c.value;
    const std::vector<std::string> after = test::logLines();
    // Compares only the lines this row added, by skipping as many as were logged before it.
    EXPECT_EQ(
        std::vector<std::string>(after.begin() + static_cast<long>(before.size()), after.end()),
        c.log_lines)
        << c.value;
  }
  config.setWindowBackgroundColor(BLACK);
}

TEST_F(ConfigTest, TheLastBackgroundColorSetWinsAndAnRgbOneIsLogged) {
  Config &config = Config::getInstance();
  config.setWindowBackgroundColor(Rgb{1, 2, 3});
  LogManager::getInstance().setLogLevel(1);
  config.writeToLog();
  // Each component is written as two hex digits, so 1, 2 and 3 become 01, 02 and 03.
  EXPECT_TRUE(test::logContains("  Window background RGB: #010203"));

  config.setWindowBackgroundColor(GREEN);
  // The empty optional shows that the named color replaced the RGB one instead of standing beside
  // it.
  EXPECT_EQ(config.getWindowBackgroundRgb(), std::nullopt);
  EXPECT_EQ(config.getWindowBackgroundColor(), GREEN);
}

TEST_F(ConfigTest, DrawingPathIsChosenByName) {
  struct Case {
    const char *file;
    DrawingPath expected;
    std::vector<std::string> log_lines;
  };
  // "batched" is accepted as another name for the painted path: it logs nothing, while "Per-Cell"
  // is refused because case counts.
  const Case cases[] = {
      {"", DRAWING_PAINTED, {}},
      {"drawing:per-cell,\n", DRAWING_PER_CELL, {}},
      {"drawing:painted,\n", DRAWING_PAINTED, {}},
      {"drawing:batched,\n", DRAWING_PAINTED, {}},
      {"drawing:Per-Cell,\n", DRAWING_PAINTED, {"loadConfig(): Unsupported drawing 'Per-Cell'"}},
  };
  for (const Case &c : cases) {
    // Undoes the per-cell row; without it a file that names no valid path would keep that row's
    // choice.
    Config::getInstance().setDrawingPath(DRAWING_PAINTED);
    run_dir.writeFile(CONFIG_FILENAME, c.file);
    const std::size_t lines_before = test::logLines().size();

    loadConfig(readConfig());

    EXPECT_EQ(Config::getInstance().getDrawingPath(), c.expected) << c.file;
    const std::vector<std::string> lines = test::logLines();
    EXPECT_EQ(std::vector<std::string>(lines.begin() + static_cast<std::ptrdiff_t>(lines_before),
                                       lines.end()),
              c.log_lines)
        << c.file;
  }
  // The way back from value to name; the painted path is called "painted" even though two names
  // select it.
  EXPECT_EQ(drawingPathName(DRAWING_PER_CELL), "per-cell");
  EXPECT_EQ(drawingPathName(DRAWING_PAINTED), "painted");
}

TEST_F(ConfigTest, ReadInputEarlyIsAFlagAndKeptWithoutItsKey) {
  struct Case {
    const char *file;
    bool before;
    bool after;
  };
  // The rows with the key start from the opposite value, so the load has to change the flag to
  // pass. "TRUE" turns it off, since a value other than lower-case "true" counts as false; only
  // the file without the key keeps the flag.
  const Case cases[] = {
      {"", true, true},
      {"read_input_early:true,\n", false, true},
      {"read_input_early:false,\n", true, false},
      {"read_input_early:TRUE,\n", true, false},
  };
  for (const Case &c : cases) {
    Config::getInstance().setReadInputEarly(c.before);
    run_dir.writeFile(CONFIG_FILENAME, c.file);

    loadConfig(readConfig());

    EXPECT_EQ(Config::getInstance().getReadInputEarly(), c.after) << c.file;
  }
  // The last row leaves the flag off already; this keeps it off for later tests if rows are added.
  Config::getInstance().setReadInputEarly(false);
}

} // namespace
} // namespace vn
