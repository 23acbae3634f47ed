/*
 * Loads sprites, sounds and music from files into three fixed tables and finds them again by label
 * with a linear search. In each table the entries below its count are in use; a load fills the
 * entry at the count and raises the count only on success. For a sprite, `SpriteFile` parses the
 * file, its problems become log lines, and `makeSprite` builds the sprite from the result. Loading
 * and unloading are refused unless the manager is started, while the lookups do not check this.
 */
#include "vantrel/resources/ResourceManager.h"

#include <fstream>
#include <utility>

#include "vantrel/core/LogManager.h"
#include "vantrel/resources/Sprite.h"
#include "vantrel/resources/SpriteFile.h"

namespace vn {

namespace {

/// The number a header line gives when it cannot be read.
const int UNREAD_COUNT = -1;

LogManager &logger() {
  return LogManager::getInstance();
}

// The overloads of this function let `findLabel` search all three tables, though sprites are held
// by pointer and the others by value. The pointer must not be null, which holds for entries below
// `sprite_count`.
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
  // No load refuses a label already in use, so several entries may share one. The lowest index
  // wins, and once that sprite or sound is unloaded the next one with the label is found.
  for (int i = 0; i < count; i++) {
    if (labelOf(table[i]) == label) {
      return i;
    }
  }
  return -1;
}

/// The trace line the loader adds when a header line fails.
void logHeaderFailure(const std::string &keyword, int number) {
  // A colour is text, so its message leaves out `number` and shows an empty value.
  if (keyword == SPRITE_COLOR_KEYWORD) {
    logger().writeLog(LOG_TRACE, "ResourceManager::loadSprite(): error readLineStr().  Color ''");
    return;
  }
  logger().writeLog(LOG_TRACE, "ResourceManager::loadSprite(): error readLineInt().  %s %d",
                    keyword.c_str(), number);
}

void logCannotAddFrame() {
  logger().writeLog("ResourceManager::loadSprite(): Cannot add frame!");
}

/// A wrong line: what was expected of it, then the line itself.
void logWrongLine(const SpriteFileProblem &problem) {
  logger().writeLog("\tError line %d.  Expected '%s'.", problem.getLine(),
                    problem.getKeyword().c_str());
  logger().writeLog("\tLine is '%s'.", problem.getText().c_str());
}

/// Problems of what files without a palette or beyond ASCII do not have.
void logColorProblem(const SpriteFileProblem &problem) {
  const int line = problem.getLine();
  // The meaning of `getNumber` and `getKeyword` depends on the kind: the number is a byte, a
  // column or a palette size, and the keyword may be a character or a palette key. Problems inside
  // a frame end with the "Cannot add frame" line, those of the palette do not.
  switch (problem.getKind()) {
  case SpriteFileProblem::INVALID_UTF8:
    logger().writeLog("\tError line %d.  Invalid UTF-8 at byte %d.", line, problem.getNumber());
    logger().writeLog("\tLine is '%s'", problem.getText().c_str());
    logCannotAddFrame();
    break;
  case SpriteFileProblem::WIDE_CHARACTER:
    logger().writeLog("\tError line %d.  Character '%s' at column %d takes two cells.", line,
                      problem.getKeyword().c_str(), problem.getNumber());
    logger().writeLog("\tLine is '%s'", problem.getText().c_str());
    logCannotAddFrame();
    break;
  case SpriteFileProblem::PALETTE_TOO_LARGE:
    logger().writeLog("\tError line %d.  Palette of %d colors, at most %d.", line,
                      problem.getNumber(), problem.getLimit());
    logHeaderFailure(problem.getKeyword(), problem.getNumber());
    break;
  case SpriteFileProblem::PALETTE_ENTRY:
    logger().writeLog("\tError line %d.  Expected 'KEY COLOR [BACKGROUND]'", line);
    logger().writeLog("\tHave '%s'", problem.getText().c_str());
    break;
  case SpriteFileProblem::PALETTE_KEY_TWICE:
    logger().writeLog("\tError line %d.  Palette key '%s' given twice.", line,
                      problem.getKeyword().c_str());
    break;
  case SpriteFileProblem::COLORS_WITHOUT_PALETTE:
    logger().writeLog("\tError line %d.  '%s' without a palette.", line,
                      problem.getKeyword().c_str());
    logCannotAddFrame();
    break;
  case SpriteFileProblem::COLOR_KEY_UNKNOWN:
    logger().writeLog("\tError line %d.  Key '%s' at column %d is not in the palette.", line,
                      problem.getKeyword().c_str(), problem.getNumber());
    logger().writeLog("\tLine is '%s'", problem.getText().c_str());
    logCannotAddFrame();
    break;
  // The second and last switch a problem passes through: a kind with a case in neither is dropped
  // without a log line, so a new kind needs a case in one of them.
  default:
    break;
  }
}

void logProblem(const SpriteFileProblem &problem) {
  const int line = problem.getLine();
  switch (problem.getKind()) {
  case SpriteFileProblem::HEADER_MISSING:
    logger().writeLog("\tError line %d.  Unexpected end of file.", line);
    // No number was read from the file, so the trace line shows -1.
    logHeaderFailure(problem.getKeyword(), UNREAD_COUNT);
    break;
  case SpriteFileProblem::HEADER_KEYWORD:
    logger().writeLog("\tError line %d.  Expected '%s #'", line, problem.getKeyword().c_str());
    logger().writeLog("\tHave '%s'", problem.getText().c_str());
    logHeaderFailure(problem.getKeyword(), UNREAD_COUNT);
    break;
  // These two log the trace line alone, with the problem's own number instead of -1.
  case SpriteFileProblem::COUNT_BELOW_ONE:
  case SpriteFileProblem::COLOR_EMPTY:
    logHeaderFailure(problem.getKeyword(), problem.getNumber());
    break;
  case SpriteFileProblem::COLOR_UNKNOWN:
    logger().writeLog("ResourceManager::loadSprite(): Unrecognized color '%s'",
                      problem.getText().c_str());
    logger().writeLog("  Valid colors are: black, red, green, yellow,");
    logger().writeLog("                    blue, magenta, cyan and white.");
    break;
  case SpriteFileProblem::FRAME_LINE_WIDTH:
    logger().writeLog("\tError line %d.  Width %d of %d.", line, problem.getNumber(),
                      problem.getLimit());
    logger().writeLog("\tLine is '%s'", problem.getText().c_str());
    logCannotAddFrame();
    break;
  case SpriteFileProblem::FRAME_CUT_OFF:
    logCannotAddFrame();
    break;
  case SpriteFileProblem::FRAME_NOT_ENDED:
    logWrongLine(problem);
    logCannotAddFrame();
    break;
  case SpriteFileProblem::EOF_MISSING:
    logger().writeLog("\tError line %d. End of file reached or missing newline.", line);
    break;
  case SpriteFileProblem::EOF_EXPECTED:
    logWrongLine(problem);
    break;
  default:
    logColorProblem(problem);
  }
}

/// What the reader found: the header's values once all four are read, then
/// every problem.
void logSpriteFile(const SpriteFile &file) {
  // Without a complete header there are no values to list, but the problems below are logged all
  // the same.
  if (file.hasHeader()) {
    logger().writeLog(LOG_DETAIL, "                               Frames: %d",
                      file.getFrameCount());
    logger().writeLog(LOG_DETAIL, "                                Width: %d", file.getWidth());
    logger().writeLog(LOG_DETAIL, "                               Height: %d", file.getHeight());
    logger().writeLog(LOG_DETAIL, "                                Color: %s",
                      file.getColorName().c_str());
  }
  for (const SpriteFileProblem &problem : file.getProblems()) {
    logProblem(problem);
  }
}

/// A sprite made to hold exactly the file's frames.
std::unique_ptr<Sprite> makeSprite(const SpriteFile &file) {
  // The sprite's capacity is the header's frame count, which is the limit `pushFrame` is tested
  // against below.
  auto sprite = std::make_unique<Sprite>(file.getFrameCount());
  sprite->setWidth(file.getWidth());
  sprite->setHeight(file.getHeight());
  sprite->setColor(file.getColor());
  // An RGB value, when the file has one, is passed on after the named colour, not in place of it.
  if (const std::optional<Rgb> rgb = file.getRgbColor()) {
    sprite->setColor(*rgb);
  }
  for (const Frame &frame : file.getFrames()) {
    // Returning null drops the half-built sprite, so `loadSprite` has nothing to store. The 1
    // added in the message counts the refused frame: a fourth frame for a sprite of three logs
    // "Framecount is 4, max is 3".
    if (sprite->pushFrame(frame) != 0) {
      logCannotAddFrame();
      logger().writeLog("                               Framecount is %d, max is %d.",
                        sprite->getFrameCount() + 1, file.getFrameCount());
      return nullptr;
    }
  }
  return sprite;
}

} // namespace

ResourceManager::ResourceManager() : sprite_count(0), sound_count(0), music_count(0) {
  // The name that `refuseWhenStopped` puts in its log line.
  setType("ResourceManager");
}

ResourceManager::~ResourceManager() = default;

ResourceManager &ResourceManager::getInstance() {
  static ResourceManager instance;
  return instance;
}

int ResourceManager::startUp() {
  // Sound and music entries from an earlier run fall outside the tables here, and later loads use
  // them again from entry 0.
  sprite_count = 0;
  sound_count = 0;
  music_count = 0;
  Manager::startUp();
  logger().writeLog(LOG_PROGRESS, "ResourceManager::startUp(): successfully started.");
  return 0;
}

void ResourceManager::shutDown() {
  // Only sprites are destroyed here, which leaves pointers from `getSprite` dangling. Sounds and
  // music are silenced but keep their entries, and their counts stay until the next `startUp`.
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

// Returns the failure code as well as logging, so that callers can refuse in a single statement.
int ResourceManager::refuseWhenStopped() const {
  logger().writeLog("%s not started!", getType().c_str());
  return -1;
}

int ResourceManager::loadSprite(std::string filename, std::string label) {
  if (!isStarted()) {
    return refuseWhenStopped();
  }
  // At the limit the count is one past the last entry: with 1000 sprites the last index is 999.
  // The test must therefore come before the store below.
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
  SpriteFile sprite_file = SpriteFile::read(file);
  // Logged before the result is tested, so that the reasons for a failed load reach the log.
  logSpriteFile(sprite_file);
  if (!sprite_file.isLoaded()) {
    return -1;
  }
  std::unique_ptr<Sprite> sprite = makeSprite(sprite_file);
  if (sprite == nullptr) {
    return -1;
  }
  sprite->setLabel(label);
  // Stored only when parsed, built and labelled, so every return above leaves the table as it was.
  sprites[sprite_count] = std::move(sprite);
  sprite_count++;
  logger().writeLog(LOG_PROGRESS, "ResourceManager::loadSprite(): Sprite '%s' successfully loaded",
                    label.c_str());
  return 0;
}

Sprite *ResourceManager::getSprite(std::string label) const {
  int index = findLabel(sprites, sprite_count, label);
  // The table keeps ownership. Unloading another sprite moves only the owning pointers, so this
  // one stays valid until its own sprite is unloaded or the manager shuts down. A pointer from
  // `getSound` has no such guarantee.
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
  // Closes the gap so that the used entries stay together in load order. With A, B and C loaded,
  // unloading B moves C into entry 1, which destroys B, and leaves entry 2 null.
  for (int i = index; i < sprite_count - 1; i++) {
    sprites[i] = std::move(sprites[i + 1]);
  }
  // Destroys the sprite when it was the last one, as the loop then moves nothing; otherwise this
  // entry is already null.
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
  // Loads straight into the first unused entry. The count rises only at the end, so after a
  // failure the entry is still outside the table and the next load takes it again.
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
  // Sounds are held by value, so they are copied down one by one. Removing A from A, B, C leaves
  // B, C, C with a count of 2, and the spare C in entry 2 is the one stopped below.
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
  // `unloadMusic` marks an entry as removed by emptying its label, so music in use needs a label
  // to be told apart from it. Sprites and sounds have no such rule, as unloading takes them out of
  // their tables.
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

// Searching never makes a player or starts anything; a missing label costs a log line and gives
// null, which the caller must check for.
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
  // `Music` can be neither copied nor moved, so later entries cannot shift down as sounds do. The
  // count stays too: after 128 loads the table is full even if some music was unloaded, and
  // `shutDown` still reaches this entry to stop it.
  musics[index].setLabel("");
  return 0;
}

} // namespace vn
