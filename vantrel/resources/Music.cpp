#include "vantrel/resources/Music.h"

#include <utility>

#include "vantrel/core/LogManager.h"

namespace vn {

namespace {
const char *const UNDEFINED_LABEL = "[Undefined]";
} // namespace

Music::Music() : label(UNDEFINED_LABEL) {}

int Music::loadMusic(std::string filename) {
  return stream().openFromFile(filename) ? 0 : -1;
}

void Music::setLabel(std::string new_label) {
  label = std::move(new_label);
}

std::string Music::getLabel() const {
  return label;
}

void Music::play(bool loop) {
  LogManager::getInstance().writeLog(LOG_DETAIL, "Music::play(): Playing music.");
  stream().play();
  stream().setLoop(loop);
}

void Music::stop() {
  if (music) {
    music->stop();
  }
}

void Music::pause() {
  if (music) {
    music->pause();
  }
}

sf::Music *Music::getSfmlMusic() {
  return &stream();
}

sf::Music &Music::stream() {
  if (!music) {
    music = std::make_unique<sf::Music>();
  }
  return *music;
}

} // namespace vn
