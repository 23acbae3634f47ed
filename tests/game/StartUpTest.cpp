/*
 * Checks that the game starts under different conditions: with its sprites, without them, in a
 * world of size zero and with a real window. The first two read the engine's log after making
 * objects, because a missing sprite shows up there as a warning and not as a failure to construct.
 * The zero-size case plays a short game and counts what is left. The window case starts the engine
 * itself instead of using the shared world fixture, then reads back the pixels that were drawn.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include <SFML/Graphics.hpp>

#include "GameWorld.h"
#include "game/Background.h"
#include "game/Bird.h"
#include "game/EventClear.h"
#include "game/Explosion.h"
#include "game/Game.h"
#include "game/Menu.h"
#include "game/Missile.h"
#include "game/Platform.h"
#include "game/Player.h"
#include "game/Points.h"
#include "game/Sword.h"
#include "vantrel/core/Config.h"
#include "vantrel/core/GameManager.h"
#include "vantrel/core/LogManager.h"
#include "vantrel/graphics/GraphicsManager.h"
#include "vantrel/input/EventKeyboard.h"
#include "vantrel/resources/ResourceManager.h"
#include "vantrel/world/EventView.h"
#include "vantrel/world/WorldManager.h"

namespace game_test {
namespace {

const std::string GAME_SPRITE_LABELS[] = {"platform", "player",    "sword", "player-duck", "bird",
                                          "missile",  "explosion", "menu",  "background"};

// The search minds upper and lower case; \"rror\" therefore stands for both spellings of the word,
// with a capital or a small first letter.
bool mentionsTrouble(const std::string &log) {
  for (const char *word : {"Warning", "rror", "Cannot", "Unrecognized", "not found"}) {
    if (log.find(word) != std::string::npos) {
      return true;
    }
  }
  return false;
}

using StartUpTest = GameWorld;

TEST_F(StartUpTest, ShippedSpritesLoadCleanlyAndEveryObjectFindsItsOwn) {
  for (const std::string &label : GAME_SPRITE_LABELS) {
    EXPECT_NE(vn::ResourceManager::getInstance().getSprite(label), nullptr) << label;
  }

  createMenu();
  startGame();
  new Bird;
  new Missile;
  new Explosion;
  // The duck sprite comes into use when the player ducks, and that takes a held S, so making the
  // objects is not enough to cover it.
  sendKey(vn::KEY_S, vn::KEYBOARD_HELD);

  const std::string log = logText();
  // An empty log would also be free of trouble words, so the engine's name must be found before
  // their absence means anything.
  EXPECT_NE(log.find("Vantrel"), std::string::npos) << "the real log was read";
  EXPECT_FALSE(mentionsTrouble(log)) << log;
}

// A way to make one object and the warning it should log. The function wrapper lets createMenu, a
// helper and small lambdas share one table.
struct MissingSpriteCase {
  const char *name;
  std::function<void()> create;
  const char *warning;
};

void PrintTo(const MissingSpriteCase &param, std::ostream *os) {
  *os << param.name;
}

class MissingSpriteTest : public GameWorldWithoutSprites,
                          public ::testing::WithParamInterface<MissingSpriteCase> {};

TEST_P(MissingSpriteTest, ObjectWarnsAndIsMadeAnyway) {
  GetParam().create();

  EXPECT_NE(logText().find(GetParam().warning), std::string::npos) << logText();
  // The warning must not stop the construction: the object still has to be in the world.
  EXPECT_FALSE(vn::WorldManager::getInstance().getAllObjects(true).isEmpty());
}

// Ducks by giving the held S straight to the player, which needs neither a running game nor a
// step.
void duckWithoutSprites() {
  Player *player = new Player;
  vn::EventKeyboard held;
  held.setKey(vn::KEY_S);
  held.setKeyboardAction(vn::KEYBOARD_HELD);
  player->eventHandler(&held);
}

// The warnings are compared letter by letter, and some classes write \"Sprite\" where others write
// \"sprite\"; changing a message in a class means changing it here too.
INSTANTIATE_TEST_SUITE_P(
    Objects, MissingSpriteTest,
    ::testing::Values(
        MissingSpriteCase{"Menu", createMenu, "Menu::Menu(): Warning! Sprite 'menu' not found"},
        MissingSpriteCase{"Platform", [] { new Platform(1); },
                          "Platform::Platform(): Warning! sprite 'platform' not found"},
        MissingSpriteCase{"Background", [] { new Background; },
                          "Background::Background(): Warning! Sprite 'background' not found"},
        MissingSpriteCase{"Player", [] { new Player; },
                          "Player::Player(): Warning! sprite 'player' not found"},
        MissingSpriteCase{"Sword", [] { new Sword; },
                          "Sword::Sword(): Warning! sprite 'sword' not found"},
        MissingSpriteCase{"Duck", duckWithoutSprites,
                          "Player::Player(): Warning! sprite 'player-duck' not found"},
        MissingSpriteCase{"Bird", [] { new Bird; },
                          "Bird::Bird(): Warning! sprite 'bird' not found"},
        MissingSpriteCase{"Missile", [] { new Missile; },
                          "Missile::Missile(): Warning! sprite 'missile' not found"},
        MissingSpriteCase{"Explosion", [] { new Explosion; },
                          "Explosion::Explosion(): Warning! Sprite 'explosion' not found"}),
    [](const auto &info) { return std::string(info.param.name); });

class HeadlessWorldTest : public GameWorld {
protected:
  // Set in the constructor because the test framework calls SetUp afterwards, when the world is
  // prepared.
  HeadlessWorldTest() { size_world = false; }
};

// Without a window the world is 0 x 0; every placement rule must still work.
TEST_F(HeadlessWorldTest, AWholeGameRunsInAnEmptyWorld) {
  ASSERT_EQ(vn::WorldManager::getInstance().getBoundary().getHorizontal(), 0);
  createMenu();
  stepPressing(vn::KEY_P);
  // From 0, these points reach 300, a score that calls in both missiles and birds, so their
  // placement is tried in the empty world as well.
  const vn::EventView points(Points::SCORE_TAG, 300, true);
  vn::WorldManager::getInstance().onEvent(&points);
  EXPECT_FALSE(objectsOfType(Missile::TYPE).empty());
  EXPECT_FALSE(objectsOfType(Bird::TYPE).empty());
  const EventClear clear;
  vn::WorldManager::getInstance().onEvent(&clear);
  new Platform(Platform::COUNT);
  // D works against the drift to the left, and leaving on that side would end the game and delete
  // the objects counted below.
  for (int i = 0; i < 60; i++) {
    stepHolding(vn::KEY_D);
  }

  // The game's own 19 platforms and the one added above.
  EXPECT_EQ(objectsOfType(Platform::TYPE).size(), 20u);
  EXPECT_EQ(objectsOfType(Player::TYPE).size(), 1u);
}

/// The engine started with its window, the game's sprites loaded.
class WindowTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The link gives the run directory a sprites folder for loading, and the configuration must be
    // written before the engine starts to have an effect. If the link cannot be made, the call
    // throws and the test fails here.
    std::filesystem::create_directory_symlink(VN_SOURCE_DIR "/sprites", "sprites");
    run_dir.writeFile(vn::CONFIG_FILENAME, "headless:false,\n");
    ASSERT_EQ(vn::GameManager::getInstance().startUp(), 0);
    loadGameSprites();
  }
  // Runs even when an assertion in SetUp failed. The run directory is a member and is destroyed
  // later, so it still exists while the engine shuts down.
  void TearDown() override { vn::GameManager::getInstance().shutDown(); }

  vn::test::TestRunDir run_dir;
};

/// Counts the pixels of exactly `color` drawn since the last refresh.
int pixelsOf(sf::Color color) {
  sf::RenderWindow &window = *vn::GraphicsManager::getInstance().getWindow();
  sf::Texture texture;
  // The texture has to be at least as large as the window before the window's contents can be
  // copied into it.
  texture.create(window.getSize().x, window.getSize().y);
  texture.update(window);
  const sf::Image image = texture.copyToImage();
  int count = 0;
  for (unsigned int y = 0; y < image.getSize().y; y++) {
    for (unsigned int x = 0; x < image.getSize().x; x++) {
      // Colours must match exactly, alpha included, so blended pixels at the edge of a shape are
      // not counted.
      count += image.getPixel(x, y) == color ? 1 : 0;
    }
  }
  return count;
}

// The menu is a view object, but it shows its picture, not a label and a number.
TEST_F(WindowTest, MenuDrawsItsPictureNotAScore) {
  // pixelsOf dereferences the window without asking, so the test stops here if there is none.
  ASSERT_NE(vn::GraphicsManager::getInstance().getWindow(), nullptr);
  createMenu();

  // Draws without refreshing, since the count takes what was drawn after the last refresh.
  vn::WorldManager::getInstance().draw();

  EXPECT_GT(pixelsOf(sf::Color::Yellow), 0);
  EXPECT_EQ(pixelsOf(sf::Color::White), 0);
}

} // namespace
} // namespace game_test
