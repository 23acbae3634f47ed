#include "vantrel/resources/ResourceManager.h"

#include <fstream>
#include <utility>
#include <vector>

#include "vantrel/core/KeyValue.h"
#include "vantrel/core/LogManager.h"
#include "vantrel/graphics/Color.h"
#include "vantrel/resources/Sprite.h"

namespace vn {

namespace {

const char *const FRAMES_KEYWORD = "frames";
const char *const WIDTH_KEYWORD = "width";
const char *const HEIGHT_KEYWORD = "height";
const char *const COLOR_KEYWORD = "color";
const char *const END_OF_FRAME = "end";
const char *const END_OF_FILE = "eof";
const char *const DEFAULT_COLOR_NAME = "default";

/// What the four header lines of a sprite file give.
struct SpriteHeader {
  int frames;
  int width;
  int height;
  std::string color_name;
};

LogManager &logger() {
  return LogManager::getInstance();
}

std::string labelOf(const std::unique_ptr<Sprite> &sprite) {
  return sprite->getLabel();
}

std::string labelOf(const Sound &sound) {
  return sound.getLabel();
}

std::string labelOf(const Music &music) {
  return music.getLabel();
}

/// The first of a table's `count` used entries labelled `label`, or -1.
template <typename Table> int findLabel(const Table &table, int count, const std::string &label) {
  for (int i = 0; i < count; i++) {
    if (labelOf(table[i]) == label) {
      return i;
    }
  }
  return -1;
}

/// Reads the next line, counting it, without its line ending. False when the
/// file has no further line ended by a newline: a cut-off last line is missing.
bool readLine(std::istream &file, int &line_number, std::string &line) {
  line_number++;
  if (!std::getline(file, line) || file.eof()) {
    return false;
  }
  if (!line.empty() && line.back() == '\r') {
    line.pop_back();
  }
  return true;
}

/// Reads a header line that must begin with `keyword`; its value follows one
/// separator character (empty when the line holds the keyword alone).
bool readHeaderValue(std::istream &file, int &line_number, const std::string &keyword,
                     std::string &value) {
  std::string line;
  if (!readLine(file, line_number, line)) {
    logger().writeLog("\tError line %d.  Unexpected end of file.", line_number);
    return false;
  }
  if (line.compare(0, keyword.size(), keyword) != 0) {
    logger().writeLog("\tError line %d.  Expected '%s #'", line_number, keyword.c_str());
    logger().writeLog("\tHave '%s'", line.c_str());
    return false;
  }
  value = line.size() > keyword.size() ? line.substr(keyword.size() + 1) : "";
  return true;
}

/// The header number after `keyword`, or -1 when the line is missing or wrong.
int readLineInt(std::istream &file, int &line_number, const std::string &keyword) {
  std::string value;
  if (!readHeaderValue(file, line_number, keyword, value)) {
    return -1;
  }
  return toInt(value);
}

/// The header text after `keyword`, or "" when the line is missing or wrong.
std::string readLineStr(std::istream &file, int &line_number, const std::string &keyword) {
  std::string value;
  if (!readHeaderValue(file, line_number, keyword, value)) {
    return "";
  }
  return value;
}

/// One frame block: `height` lines of `width` characters and "end". The empty
/// frame when the block is cut short or malformed.
Frame readSpriteFrame(std::istream &file, int &line_number, int width, int height) {
  std::string frame_str;
  std::string line;
  for (int row = 0; row < height; row++) {
    if (!readLine(file, line_number, line)) {
      return Frame();
    }
    if (line.size() != static_cast<size_t>(width)) {
      logger().writeLog("\tError line %d.  Width %d of %d.", line_number,
                        static_cast<int>(line.size()), width);
      logger().writeLog("\tLine is '%s'", line.c_str());
      return Frame();
    }
    frame_str += line;
  }
  if (!readLine(file, line_number, line)) {
    return Frame();
  }
  if (line != END_OF_FRAME) {
    logger().writeLog("\tError line %d.  Expected '%s'.", line_number, END_OF_FRAME);
    logger().writeLog("\tLine is '%s'.", line.c_str());
    return Frame();
  }
  return Frame(width, height, frame_str);
}

/// Reads a header number that must be at least 1.
bool readHeaderCount(std::istream &file, int &line_number, const char *keyword, int &count) {
  count = readLineInt(file, line_number, keyword);
  if (count < 1) {
    logger().writeLog(LOG_TRACE, "ResourceManager::loadSprite(): error readLineInt().  %s %d",
                      keyword, count);
    return false;
  }
  return true;
}

bool readHeader(std::istream &file, int &line_number, SpriteHeader &header) {
  if (!readHeaderCount(file, line_number, FRAMES_KEYWORD, header.frames) ||
      !readHeaderCount(file, line_number, WIDTH_KEYWORD, header.width) ||
      !readHeaderCount(file, line_number, HEIGHT_KEYWORD, header.height)) {
    return false;
  }
  header.color_name = readLineStr(file, line_number, COLOR_KEYWORD);
  if (header.color_name.empty()) {
    logger().writeLog(LOG_TRACE, "ResourceManager::loadSprite(): error readLineStr().  Color '%s'",
                      header.color_name.c_str());
    return false;
  }
  logger().writeLog(LOG_DETAIL, "                               Frames: %d", header.frames);
  logger().writeLog(LOG_DETAIL, "                                Width: %d", header.width);
  logger().writeLog(LOG_DETAIL, "                               Height: %d", header.height);
  logger().writeLog(LOG_DETAIL, "                                Color: %s",
                    header.color_name.c_str());
  return true;
}

/// The colour a sprite file names; an unknown name is reported and gives the
/// default colour, without failing the load.
Color colorOfSprite(const std::string &name) {
  Color color = DEFAULT_COLOR;
  if (name != DEFAULT_COLOR_NAME && !colorFromName(name, color)) {
    logger().writeLog("ResourceManager::loadSprite(): Unrecognized color '%s'", name.c_str());
    logger().writeLog("  Valid colors are: black, red, green, yellow,");
    logger().writeLog("                    blue, magenta, cyan and white.");
  }
  return color;
}

/// Reads the header's count of frame blocks. Frames are kept only as they are
/// read, so a header promising more than the file holds costs nothing.
bool readFrames(std::istream &file, int &line_number, const SpriteHeader &header,
                std::vector<Frame> &frames) {
  while (static_cast<int>(frames.size()) < header.frames) {
    Frame frame = readSpriteFrame(file, line_number, header.width, header.height);
    if (frame.getString().empty()) {
      logger().writeLog("ResourceManager::loadSprite(): Cannot add frame!");
      return false;
    }
    frames.push_back(std::move(frame));
  }
  return true;
}

bool readEndOfFile(std::istream &file, int &line_number) {
  std::string line;
  if (!readLine(file, line_number, line)) {
    logger().writeLog("\tError line %d. End of file reached or missing newline.", line_number);
    return false;
  }
  if (line != END_OF_FILE) {
    logger().writeLog("\tError line %d.  Expected '%s'.", line_number, END_OF_FILE);
    logger().writeLog("\tLine is '%s'.", line.c_str());
    return false;
  }
  return true;
}

/// Moves the frames into a sprite made to hold exactly them.
std::unique_ptr<Sprite> makeSprite(const SpriteHeader &header, Color color,
                                   std::vector<Frame> &frames) {
  auto sprite = std::make_unique<Sprite>(header.frames);
  sprite->setWidth(header.width);
  sprite->setHeight(header.height);
  sprite->setColor(color);
  for (Frame &frame : frames) {
    if (sprite->pushFrame(std::move(frame)) != 0) {
      logger().writeLog("ResourceManager::loadSprite(): Cannot add frame!");
      logger().writeLog("                               Framecount is %d, max is %d.",
                        sprite->getFrameCount() + 1, header.frames);
      return nullptr;
    }
  }
  return sprite;
}

/// The whole sprite of a sprite file, or null (with the reasons logged).
std::unique_ptr<Sprite> readSprite(std::istream &file) {
  int line_number = 0;
  SpriteHeader header;
  if (!readHeader(file, line_number, header)) {
    return nullptr;
  }
  Color color = colorOfSprite(header.color_name);
  std::vector<Frame> frames;
  if (!readFrames(file, line_number, header, frames)) {
    return nullptr;
  }
  std::unique_ptr<Sprite> sprite = makeSprite(header, color, frames);
  if (sprite == nullptr || !readEndOfFile(file, line_number)) {
    return nullptr;
  }
  return sprite;
}

} // namespace

ResourceManager::ResourceManager() : sprite_count(0), sound_count(0), music_count(0) {
  setType("ResourceManager");
}

ResourceManager::~ResourceManager() = default;

ResourceManager &ResourceManager::getInstance() {
  static ResourceManager instance;
  return instance;
}

int ResourceManager::startUp() {
  sprite_count = 0;
  sound_count = 0;
  music_count = 0;
  Manager::startUp();
  logger().writeLog(LOG_PROGRESS, "ResourceManager::startUp(): successfully started.");
  return 0;
}

void ResourceManager::shutDown() {
  for (int i = 0; i < sprite_count; i++) {
    sprites[i].reset();
  }
  sprite_count = 0;
  for (int i = 0; i < sound_count; i++) {
    sounds[i].stop();
  }
  for (int i = 0; i < music_count; i++) {
    musics[i].stop();
  }
  Manager::shutDown();
}

int ResourceManager::refuseWhenStopped() const {
  logger().writeLog("%s not started!", getType().c_str());
  return -1;
}

int ResourceManager::loadSprite(std::string filename, std::string label) {
  if (!isStarted()) {
    return refuseWhenStopped();
  }
  if (sprite_count == MAX_SPRITES) {
    logger().writeLog("ResourceManager::loadSprite(): Unable to add more Sprites (max is %d)\n",
                      MAX_SPRITES);
    return -1;
  }
  std::ifstream file(filename, std::ios::binary);
  if (!file.is_open()) {
    logger().writeLog("ResourceManager::loadSprite(): Cannot open file '%s'", filename.c_str());
    return -1;
  }
  logger().writeLog(LOG_PROGRESS, "ResourceManager::loadSprite(): Opened file '%s'",
                    filename.c_str());
  std::unique_ptr<Sprite> sprite = readSprite(file);
  if (sprite == nullptr) {
    return -1;
  }
  sprite->setLabel(label);
  sprites[sprite_count] = std::move(sprite);
  sprite_count++;
  logger().writeLog(LOG_PROGRESS, "ResourceManager::loadSprite(): Sprite '%s' successfully loaded",
                    label.c_str());
  return 0;
}

Sprite *ResourceManager::getSprite(std::string label) const {
  int index = findLabel(sprites, sprite_count, label);
  return index < 0 ? nullptr : sprites[index].get();
}

int ResourceManager::unloadSprite(std::string label) {
  if (!isStarted()) {
    return refuseWhenStopped();
  }
  int index = findLabel(sprites, sprite_count, label);
  if (index < 0) {
    return -1;
  }
  for (int i = index; i < sprite_count - 1; i++) {
    sprites[i] = std::move(sprites[i + 1]);
  }
  sprites[sprite_count - 1].reset();
  sprite_count--;
  return 0;
}

int ResourceManager::loadSound(std::string filename, std::string label) {
  if (!isStarted()) {
    return refuseWhenStopped();
  }
  if (sound_count == MAX_SOUNDS) {
    logger().writeLog("ResourceManager::loadSound(): Unable to add more sounds (max is %d)",
                      MAX_SOUNDS);
    return -1;
  }
  Sound &sound = sounds[sound_count];
  if (sound.loadSound(filename) != 0) {
    logger().writeLog("ResourceManager::loadSound(): Cannot load sound from file '%s'",
                      filename.c_str());
    return -1;
  }
  sound.setLabel(label);
  logger().writeLog(LOG_PROGRESS, "ResourceManager::loadSound(): Sound '%s' successfully loaded",
                    sound.getLabel().c_str());
  sound_count++;
  return 0;
}

Sound *ResourceManager::getSound(std::string label) {
  logger().writeLog(LOG_DETAIL, "ResourceManager::getSound(): Looking for sound '%s'",
                    label.c_str());
  int index = findLabel(sounds, sound_count, label);
  if (index < 0) {
    logger().writeLog("ResourceManager::getSound(): Sound '%s' not found", label.c_str());
    return nullptr;
  }
  return &sounds[index];
}

int ResourceManager::unloadSound(std::string label) {
  if (!isStarted()) {
    return refuseWhenStopped();
  }
  int index = findLabel(sounds, sound_count, label);
  if (index < 0) {
    return -1;
  }
  for (int i = index; i < sound_count - 1; i++) {
    sounds[i] = sounds[i + 1];
  }
  sound_count--;
  // The entry left behind outside the table must not play on out of reach.
  sounds[sound_count].stop();
  return 0;
}

int ResourceManager::loadMusic(std::string filename, std::string label) {
  if (!isStarted()) {
    return refuseWhenStopped();
  }
  if (music_count == MAX_MUSICS) {
    logger().writeLog("ResourceManager::loadMusic(): Unable to add more musics (max is %d)",
                      MAX_MUSICS);
    return -1;
  }
  if (label.empty()) {
    logger().writeLog("ResourceManager::loadMusic(): Must provide label for sound");
    return -1;
  }
  Music &music = musics[music_count];
  if (music.loadMusic(filename) != 0) {
    logger().writeLog("ResourceManager::loadmusic(): Cannot load music from file '%s'",
                      filename.c_str());
    return -1;
  }
  music.setLabel(label);
  logger().writeLog(LOG_PROGRESS, "ResourceManager::loadMusic(): Music '%s' successfully loaded",
                    music.getLabel().c_str());
  music_count++;
  return 0;
}

Music *ResourceManager::getMusic(std::string label) {
  logger().writeLog(LOG_DETAIL, "ResourceManager::getMusic(): Looking for music '%s'",
                    label.c_str());
  int index = findLabel(musics, music_count, label);
  if (index < 0) {
    logger().writeLog("ResourceManager::getMusic(): Music '%s' not found", label.c_str());
    return nullptr;
  }
  return &musics[index];
}

int ResourceManager::unloadMusic(std::string label) {
  if (!isStarted()) {
    return refuseWhenStopped();
  }
  int index = findLabel(musics, music_count, label);
  if (index < 0) {
    return -1;
  }
  musics[index].setLabel("");
  return 0;
}

} // namespace vn
