// A small game on the engine: type a name, then dodge the rocks that fall
// around the @ with the left and right arrows. Every rock that reaches the
// ground scores a point; the first that hits ends the round. The best scores
// are kept in the game's data folder. Q quits.

#include <vantrel/vantrel.h>

#include "Scores.h"

#include <algorithm>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

namespace {

using dodger::addScore;
using dodger::isNameCharacter;
using dodger::loadScores;
using dodger::NAME_LENGTH;
using dodger::saveScores;
using dodger::Score;

const int DROP_MS = 400; // a new rock
const int FALL_MS = 100; // every rock falls one row
const int AIM_SPREAD = 3; // rocks fall at most this many columns beside the player

const int POINTS_WIDTH = 6;

const int COLUMNS = 80;
const int CENTER = COLUMNS / 2;
const int STATUS_ROW = 0;
const int SKY_ROW = 1;
const int GROUND_ROW = 22;
const int TITLE_ROW = 6;
const int HINT_ROW = 8;
const int KEYS_ROW = 10;
const int TABLE_ROW = 14;
const int FIRST_SCORE_ROW = 16;

const std::string DROP_TIMER = "drop";
const std::string FALL_TIMER = "fall";

/// A one-character object: the player or a rock. Both are SOFT, so they pass
/// through each other and the world reports where they meet.
class Glyph : public vn::Object {
public:
  Glyph(const char *character, vn::Color color, vn::Position where) : sprite(1) {
    sprite.setWidth(1);
    sprite.setHeight(1);
    sprite.setColor(color);
    sprite.pushFrame(vn::Frame(1, 1, character));
    setSprite(&sprite);
    setSolidness(vn::SOFT);
    setPosition(where);
  }

private:
  vn::Sprite sprite;
};

enum class Stage { TITLE, NAMING, PLAYING, OVER };

/// Runs the screens: the title with the table, the name entry, the round and
/// its end. It has no sprite; it shows text and moves the glyphs.
class Dodger : public vn::Object {
public:
  Dodger() : table(loadScores()) {
    setSolidness(vn::SPECTRAL);
    registerInterest(vn::KEYBOARD_EVENT);
    registerInterest(vn::TEXT_EVENT);
    registerInterest(vn::FOCUS_EVENT);
    showTitle();
  }

  int eventHandler(const vn::Event *event) override {
    if (event->getType() == vn::KEYBOARD_EVENT) {
      onKey(*static_cast<const vn::EventKeyboard *>(event));
    } else if (event->getType() == vn::TEXT_EVENT) {
      onText(*static_cast<const vn::EventText *>(event));
    } else if (event->getType() == vn::TIMER_EVENT) {
      onTimer(static_cast<const vn::EventTimer *>(event)->getName());
    } else if (event->getType() == vn::FOCUS_EVENT) {
      onFocus(static_cast<const vn::EventFocus *>(event)->isFocused());
    } else {
      return 0;
    }
    return 1;
  }

private:
  void onKey(const vn::EventKeyboard &keyboard) {
    const int action = keyboard.getKeyboardAction();
    if (keyboard.getKey() == vn::KEY_BACKSPACE &&
        (action == vn::KEYBOARD_PRESSED || action == vn::KEYBOARD_REPEATED)) {
      eraseLetter();
    }
    if (action != vn::KEYBOARD_PRESSED || paused) {
      return;
    }
    switch (keyboard.getKey()) {
    case vn::KEY_RETURN:
      onReturn();
      break;
    case vn::KEY_Q:
      onQuit();
      break;
    case vn::KEY_LEFT_ARROW:
      movePlayer(-1);
      break;
    case vn::KEY_RIGHT_ARROW:
      movePlayer(1);
      break;
    }
  }

  void onText(const vn::EventText &text) {
    if (stage == Stage::NAMING && name.size() < NAME_LENGTH &&
        isNameCharacter(text.getCharacter())) {
      name += text.getText();
      prompt->setText(promptText());
    }
  }

  void eraseLetter() {
    if (stage == Stage::NAMING && !name.empty()) {
      name.pop_back();
      prompt->setText(promptText());
    }
  }

  void onReturn() {
    if (stage == Stage::TITLE) {
      showNaming();
    } else if ((stage == Stage::NAMING && !name.empty()) || stage == Stage::OVER) {
      startRound();
    }
  }

  /// Q is a letter of a name while one is typed; in a round it ends the round first.
  void onQuit() {
    if (stage == Stage::NAMING) {
      return;
    }
    if (stage == Stage::PLAYING) {
      endRound();
    }
    vn::GameManager::getInstance().setGameOver();
  }

  void onTimer(const std::string &timer) {
    if (timer == DROP_TIMER) {
      dropRock();
    } else if (timer == FALL_TIMER) {
      fallRocks();
    }
  }

  /// Paused timers keep the steps they have left, so the rocks go on as
  /// they would have.
  void onFocus(bool focused) {
    if (stage != Stage::PLAYING || paused == !focused) {
      return;
    }
    paused = !focused;
    vn::WorldManager &world = vn::WorldManager::getInstance();
    if (paused) {
      world.pauseTimers(this);
      pause_note = show("Paused: click the window to go on", TITLE_ROW, vn::YELLOW);
    } else {
      removeLine(pause_note);
      world.resumeTimers(this);
    }
  }

  void showTitle() {
    stage = Stage::TITLE;
    clearText();
    show("D O D G E R", TITLE_ROW, vn::YELLOW);
    show("Rocks fall. Dodge them with the left and right arrows.", HINT_ROW, vn::WHITE);
    show("Return starts, Q quits", KEYS_ROW, vn::WHITE);
    showTable();
  }

  void showNaming() {
    stage = Stage::NAMING;
    clearText();
    prompt = show(promptText(), TITLE_ROW, vn::GREEN);
    show("Type your name, then Return", HINT_ROW, vn::WHITE);
    vn::InputManager::getInstance().setKeyRepeat(true); // a held Backspace keeps erasing
  }

  void startRound() {
    vn::InputManager::getInstance().setKeyRepeat(false);
    stage = Stage::PLAYING;
    points = 0;
    clearText();
    status = show("", STATUS_ROW, vn::WHITE);
    showPoints();
    player = new Glyph("@", vn::CYAN, vn::Position(CENTER, GROUND_ROW));
    startTimers();
  }

  void endRound() {
    vn::WorldManager &world = vn::WorldManager::getInstance();
    world.stopTimers(this);
    for (Glyph *rock : rocks) {
      world.markForDelete(rock);
    }
    rocks.clear();
    world.markForDelete(player);
    addScore(table, {points, name});
    saveScores(table);
  }

  void showGameOver() {
    stage = Stage::OVER;
    clearText();
    show("Game over: " + name + " scored " + std::to_string(points), TITLE_ROW, vn::MAGENTA);
    show("Return plays again, Q quits", KEYS_ROW, vn::WHITE);
    showTable();
  }

  void startTimers() {
    vn::WorldManager &world = vn::WorldManager::getInstance();
    world.startTimer(this, DROP_TIMER, vn::WorldManager::stepsFor(DROP_MS), true);
    world.startTimer(this, FALL_TIMER, vn::WorldManager::stepsFor(FALL_MS), true);
  }

  /// Aimed near the player, so standing still is not safe for long.
  void dropRock() {
    const int offset = vn::GameManager::getInstance().getRandom().range(-AIM_SPREAD, AIM_SPREAD);
    const int column = std::clamp(player->getPosition().getX() + offset, 0, COLUMNS - 1);
    rocks.push_back(new Glyph("*", vn::RED, vn::Position(column, SKY_ROW)));
  }

  void fallRocks() {
    vn::WorldManager &world = vn::WorldManager::getInstance();
    for (auto rock = rocks.begin(); rock != rocks.end();) {
      const vn::Position here = (*rock)->getPosition();
      if (here.getY() == GROUND_ROW) {
        world.markForDelete(*rock);
        rock = rocks.erase(rock);
        ++points;
      } else {
        world.moveObject(*rock, vn::Position(here.getX(), here.getY() + 1));
        ++rock;
      }
    }
    showPoints();
    checkHit();
  }

  void movePlayer(int dx) {
    if (stage != Stage::PLAYING) {
      return;
    }
    const vn::Position here = player->getPosition();
    const int column = std::clamp(here.getX() + dx, 0, COLUMNS - 1);
    vn::WorldManager::getInstance().moveObject(player, vn::Position(column, here.getY()));
    checkHit();
  }

  void checkHit() {
    const vn::WorldManager &world = vn::WorldManager::getInstance();
    if (!world.getCollisions(player, player->getPosition()).isEmpty()) {
      endRound();
      showGameOver();
    }
  }

  void showPoints() {
    status->setText(name + "   Score: " + std::to_string(points));
  }

  void showTable() {
    show("Best scores", TABLE_ROW, vn::WHITE);
    for (std::size_t place = 0; place < table.size(); ++place) {
      show(tableRow(table[place]), FIRST_SCORE_ROW + static_cast<int>(place), vn::WHITE);
    }
  }

  /// Rows of one width, so that the centred table lines up.
  static std::string tableRow(const Score &score) {
    std::ostringstream row;
    row << std::left << std::setw(NAME_LENGTH) << score.name << std::right
        << std::setw(POINTS_WIDTH) << score.points;
    return row.str();
  }

  std::string promptText() const {
    return "Name: " + name + "_";
  }

  vn::TextObject *show(const std::string &text, int row, vn::Color color) {
    auto *line = new vn::TextObject(text);
    line->setInView(true);
    line->setPosition(vn::Position(CENTER, row));
    line->setAlignment(vn::ALIGN_CENTER);
    line->setColor(color);
    lines.push_back(line);
    return line;
  }

  void removeLine(vn::TextObject *line) {
    vn::WorldManager::getInstance().markForDelete(line);
    lines.erase(std::find(lines.begin(), lines.end(), line));
  }

  void clearText() {
    while (!lines.empty()) {
      removeLine(lines.back());
    }
  }

  std::vector<Score> table;
  std::vector<vn::TextObject *> lines;
  std::vector<Glyph *> rocks;
  Glyph *player = nullptr;
  vn::TextObject *prompt = nullptr;
  vn::TextObject *status = nullptr;
  vn::TextObject *pause_note = nullptr;
  Stage stage = Stage::TITLE;
  std::string name;
  int points = 0;
  bool paused = false;
};

} // namespace

int main() {
  vn::GameManager &game = vn::GameManager::getInstance();
  if (game.startUp() != 0) {
    game.shutDown(); // the reason is on the terminal and in vantrel.log
    return 1;
  }
  new Dodger; // the world owns its objects and deletes them when it shuts down
  game.run();
  game.shutDown();
  return 0;
}
