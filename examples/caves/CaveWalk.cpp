/*
 * Runs a turn-based cave hunt in which key presses drive everything. A key reaches a step, a wait
 * or a throw, and an action that takes a turn ends in endTurn, where goblins strike or move, then
 * sight and the status line are refreshed. Drawing changes no game state: it reads the cave, the
 * field of view, the last knife's flight and the goblins' places. One seeded generator feeds the
 * cave, the starting places and the goblins' hits.
 */
#include "CaveWalk.h"

#include <algorithm>
#include <cstdlib>

namespace caves {
namespace {

const int GOBLINS = 6;
const int GOBLIN_START_DISTANCE = 20;
const int STATUS_ROW = 0;
const int MESSAGE_ROW = 23;
// Must stay valid dice notation, because moveGoblins dereferences the parse result without a test.
const char *const GOBLIN_HIT = "1d3";

/// The cave's cells sit one row down, below the status line.
vn::Position onScreen(vn::GridPoint cell) {
  // Cave rows 0 to 21 land on screen rows 1 to 22, leaving row 23 for the message.
  return vn::Position(cell.x, cell.y + 1);
}

int distance(vn::GridPoint a, vn::GridPoint b) {
  // A diagonal step counts as one, so an offset of 3 across and 5 down is a distance of 5.
  return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y));
}

vn::PathSettings fourWays() {
  vn::PathSettings settings;
  settings.diagonals = false;
  return settings;
}

vn::TextObject *line(int row, vn::Color color) {
  auto *text = new vn::TextObject("");
  text->setInView(true);
  text->setPosition(vn::Position(0, row));
  text->setAlignment(vn::ALIGN_LEFT);
  text->setColor(color);
  return text;
}

} // namespace

CaveWalk::CaveWalk(std::uint64_t seed)
    : random(seed), cave(vn::makeCave(WIDTH, HEIGHT, random)), chase(fourWays()), seed(seed),
      status(line(STATUS_ROW, vn::GREEN)), message(line(MESSAGE_ROW, vn::WHITE)) {
  setSolidness(vn::SPECTRAL);
  registerInterest(vn::KEYBOARD_EVENT);
  view.setDiagonalWalls(vn::DiagonalWalls::BLOCK_SIGHT);
  // The player has no place yet, but a minimum distance of 0 accepts any.
  player = randomFloor(0);
  for (int i = 0; i < GOBLINS; ++i) {
    // Added one at a time, so that randomFloor sees the earlier goblins and gives no two the same
    // cell.
    goblins.push_back({randomFloor(GOBLIN_START_DISTANCE), true});
  }
  view.compute(cave, player, RADIUS);
  showStatus();
  say("Arrows step, Space waits, T throws a knife, Q quits");
}

int CaveWalk::eventHandler(const vn::Event *event) {
  if (event->getType() != vn::KEYBOARD_EVENT) {
    return 0;
  }
  const auto *keyboard = static_cast<const vn::EventKeyboard *>(event);
  if (keyboard->getKeyboardAction() == vn::KEYBOARD_PRESSED) {
    onKey(keyboard->getKey());
  }
  return 1;
}

void CaveWalk::onKey(int key) {
  if (key == vn::KEY_Q) {
    vn::GameManager::getInstance().setGameOver();
  }
  // Tested after Q, so that quitting still works once the game has ended.
  if (over) {
    return;
  }
  switch (key) {
  case vn::KEY_LEFT_ARROW:
    step(-1, 0);
    break;
  case vn::KEY_RIGHT_ARROW:
    step(1, 0);
    break;
  case vn::KEY_UP_ARROW:
    step(0, -1);
    break;
  case vn::KEY_DOWN_ARROW:
    step(0, 1);
    break;
  case vn::KEY_SPACE:
    flight.clear();
    endTurn();
    break;
  case vn::KEY_T:
    throwKnife();
    break;
  }
}

void CaveWalk::step(int dx, int dy) {
  flight.clear();
  const vn::GridPoint next{player.x + dx, player.y + dy};
  // Looked up before the floor test, since a goblin stands on walkable floor and the player would
  // otherwise move onto it.
  if (Goblin *goblin = goblinAt(next)) {
    goblin->alive = false;
    say("You strike the goblin down");
  } else if (cave.isWalkable(next.x, next.y)) {
    player = next;
  } else {
    return; // walking into rock takes no turn
  }
  endTurn();
}

void CaveWalk::throwKnife() {
  Goblin *target = nearestGoblinInSight();
  if (knives == 0 || target == nullptr) {
    say(knives == 0 ? "You have no knives left" : "No goblin in sight");
    return;
  }
  knives--;
  // The knife flies along the line of sight and stops at the first goblin.
  flight.clear();
  const std::vector<vn::GridPoint> cells = vn::gridLine(player, target->where);
  for (std::size_t i = 1; i < cells.size(); ++i) {
    flight.push_back(cells[i]);
    if (Goblin *hit = goblinAt(cells[i])) {
      hit->alive = false;
      say("The knife fells a goblin");
      break;
    }
  }
  // Runs after the hit message, so that an ending announced by moveGoblins replaces it.
  endTurn();
}

void CaveWalk::endTurn() {
  moveGoblins();
  view.compute(cave, player, RADIUS);
  showStatus();
}

void CaveWalk::moveGoblins() {
  chase.compute(cave, {player});
  const vn::Dice hit = *vn::Dice::parse(GOBLIN_HIT);
  for (Goblin &goblin : goblins) {
    if (!goblin.alive) {
      continue;
    }
    // Matches the four-way paths: a goblin diagonally next to the player has a sum of 2 and must
    // step before it can strike.
    if (std::abs(goblin.where.x - player.x) + std::abs(goblin.where.y - player.y) == 1) {
      health -= hit.roll(random);
      continue;
    }
    const std::optional<vn::GridPoint> next = chase.nextStep(goblin.where);
    // Goblins move in list order, so each sees where the earlier ones went and waits if its next
    // cell is taken.
    if (next && !goblinAt(*next) && !(*next == player)) {
      goblin.where = *next;
    }
  }
  if (health <= 0) {
    over = true;
    say("The goblins got you. Q quits");
  } else if (std::none_of(goblins.begin(), goblins.end(),
                          [](const Goblin &g) { return g.alive; })) {
    over = true;
    say("The cave is yours. Q quits");
  }
}

CaveWalk::Goblin *CaveWalk::goblinAt(vn::GridPoint cell) {
  for (Goblin &goblin : goblins) {
    if (goblin.alive && goblin.where == cell) {
      return &goblin;
    }
  }
  return nullptr;
}

CaveWalk::Goblin *CaveWalk::nearestGoblinInSight() {
  Goblin *nearest = nullptr;
  for (Goblin &goblin : goblins) {
    // The strict comparison leaves a tie with the goblin earlier in the list.
    if (goblin.alive && view.isVisible(goblin.where.x, goblin.where.y) &&
        (nearest == nullptr || distance(player, goblin.where) < distance(player, nearest->where))) {
      nearest = &goblin;
    }
  }
  return nearest;
}

vn::GridPoint CaveWalk::randomFloor(int far_from_player) {
  // Draws cells until one fits, so the cave needs a free floor cell at least that far from the
  // player.
  for (;;) {
    const vn::GridPoint cell{random.range(0, WIDTH - 1), random.range(0, HEIGHT - 1)};
    if (cave.isWalkable(cell.x, cell.y) && distance(cell, player) >= far_from_player &&
        !goblinAt(cell)) {
      return cell;
    }
  }
}

void CaveWalk::draw() {
  for (int y = 0; y < HEIGHT; ++y) {
    for (int x = 0; x < WIDTH; ++x) {
      drawCell({x, y});
    }
  }
  vn::GraphicsManager &graphics = vn::GraphicsManager::getInstance();
  for (vn::GridPoint cell : flight) {
    graphics.drawCh(onScreen(cell), '*', vn::MAGENTA);
  }
  for (const Goblin &goblin : goblins) {
    if (goblin.alive && view.isVisible(goblin.where.x, goblin.where.y)) {
      graphics.drawCh(onScreen(goblin.where), 'g', vn::RED);
    }
  }
  graphics.drawCh(onScreen(player), '@', vn::CYAN);
}

void CaveWalk::drawCell(vn::GridPoint cell) const {
  const bool floor = cave.isTransparent(cell.x, cell.y);
  const char glyph = floor ? '.' : '#';
  // Cells neither in view nor remembered are not drawn, and remembered ones turn blue.
  if (view.isVisible(cell.x, cell.y)) {
    vn::GraphicsManager::getInstance().drawCh(onScreen(cell), glyph,
                                              floor ? vn::WHITE : vn::YELLOW);
  } else if (view.isRemembered(cell.x, cell.y)) {
    vn::GraphicsManager::getInstance().drawCh(onScreen(cell), glyph, vn::BLUE);
  }
}

void CaveWalk::say(const std::string &text) {
  message->setText(text);
}

void CaveWalk::showStatus() {
  const int left = static_cast<int>(
      std::count_if(goblins.begin(), goblins.end(), [](const Goblin &g) { return g.alive; }));
  // Several hits in one turn can take health below zero, say from 2 to -1, which is shown as 0.
  status->setText("Seed " + std::to_string(seed) + "   Health " +
                  std::to_string(std::max(health, 0)) + "   Knives " + std::to_string(knives) +
                  "   Goblins " + std::to_string(left));
}

} // namespace caves
