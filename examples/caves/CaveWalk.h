#ifndef CAVES_CAVE_WALK_H
#define CAVES_CAVE_WALK_H

#include <vantrel/vantrel.h>

#include <cstdint>
#include <string>
#include <vector>

namespace caves {

/// The whole game: the cave, the @, the goblins and the turns. It draws the
/// cave itself, cell by cell, as the field of view shows it.
class CaveWalk : public vn::Object {
public:
  /// The cave is 80 x 22 cells, below a status line and above a message line.
  static const int WIDTH = 80;
  static const int HEIGHT = 22;
  static const int RADIUS = 8;

  explicit CaveWalk(std::uint64_t seed);

  int eventHandler(const vn::Event *event) override;
  void draw() override;

private:
  struct Goblin {
    vn::GridPoint where;
    bool alive;
  };

  void onKey(int key);
  /// The @ steps, or strikes a goblin in the way; then the goblins move.
  void step(int dx, int dy);
  void throwKnife();
  void endTurn();
  void moveGoblins();
  Goblin *goblinAt(vn::GridPoint cell);
  Goblin *nearestGoblinInSight();
  vn::GridPoint randomFloor(int far_from_player);
  void drawCell(vn::GridPoint cell) const;
  void say(const std::string &message);
  void showStatus();

  vn::Random random;
  vn::GridMap cave;
  vn::FieldOfView view;
  vn::DijkstraMap chase;
  vn::GridPoint player;
  std::vector<Goblin> goblins;
  /// The cells the last knife flew over, shown until the next turn.
  std::vector<vn::GridPoint> flight;
  int health = 10;
  int knives = 3;
  bool over = false;
  std::uint64_t seed;
  vn::TextObject *status;
  vn::TextObject *message;
};

} // namespace caves

#endif
