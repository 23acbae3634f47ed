// Writes seed inputs for the object text targets from what objects themselves
// write, and for the key-value target from the same texts, into the folder
// given as the only argument: <folder>/object-text, <folder>/view-object-text,
// <folder>/key-value.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FuzzEngine.h"
#include "vantrel/core/EventStep.h"
#include "vantrel/core/KeyValue.h"
#include "vantrel/resources/ResourceManager.h"
#include "vantrel/world/ViewObject.h"
#include "vantrel/world/WorldManager.h"

namespace fs = std::filesystem;

namespace {

void writeSeed(const fs::path &folder, const std::string &name, const std::string &content) {
  fs::create_directories(folder);
  std::ofstream(folder / name, std::ios::binary) << content;
}

/// What objects in a few typical states write.
std::vector<std::string> objectTexts() {
  std::vector<std::string> texts;
  auto *plain = new vn::Object;
  texts.push_back(plain->serialize(true));

  auto *mover = new vn::Object;
  mover->setType("player");
  mover->setSprite(vn::ResourceManager::getInstance().getSprite("player"));
  mover->setPosition(vn::Position(10, 10));
  mover->setXVelocity(0.5f);
  mover->setYVelocity(-1.5f);
  mover->setAltitude(3);
  mover->setSolidness(vn::SOFT);
  mover->setNoSoft(true);
  mover->setTransparency('#');
  mover->setSpriteSlowdown(4);
  mover->registerInterest(vn::STEP_EVENT);
  mover->registerInterest("clear");
  texts.push_back(mover->serialize(true));
  mover->setPosition(vn::Position(12, 9));
  texts.push_back(mover->serialize(false));
  vn::WorldManager::getInstance().update(); // a step along both axes
  texts.push_back(mover->serialize(false));
  return texts;
}

std::vector<std::string> viewObjectTexts() {
  std::vector<std::string> texts;
  auto *score = new vn::ViewObject;
  score->setViewString("Score: ");
  score->setValue(120);
  score->setLocation(vn::TOP_RIGHT);
  score->setColor(vn::YELLOW);
  texts.push_back(score->serialize(true));
  score->setBorder(false);
  score->setValue(-3);
  texts.push_back(score->serialize(false));
  return texts;
}

void writeTexts(const fs::path &folder, const std::string &prefix,
                const std::vector<std::string> &texts) {
  for (size_t index = 0; index < texts.size(); index++) {
    writeSeed(folder, prefix + std::to_string(index), texts[index]);
  }
}

} // namespace

int main(int argc, char *argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  const fs::path out = fs::absolute(argv[1]);
  vn::fuzz::startEngine();
  const std::vector<std::string> objects = objectTexts();
  const std::vector<std::string> views = viewObjectTexts();
  writeTexts(out / "object-text", "written-", objects);
  writeTexts(out / "view-object-text", "written-", views);
  // Key-value inputs are a key, a newline and the text.
  const char *const keys[] = {"pos-x", "event_name[1]", "view_string", "absent"};
  for (const char *key : keys) {
    writeTexts(out / "key-value", std::string(key) + "-", {key + ("\n" + objects[1])});
  }
  writeSeed(out / "key-value", "float", "x_velocity\nx_velocity:" + vn::toString(0.25f) + ",");
  vn::WorldManager::getInstance().shutDown(); // deletes the objects
  return 0;
}
