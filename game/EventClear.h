#ifndef GAME_EVENT_CLEAR_H
#define GAME_EVENT_CLEAR_H

#include <string>

#include "vantrel/core/Event.h"

inline const std::string CLEAR_EVENT = "clear";

/// Asks every enemy and platform for a fresh screen: birds take new places,
/// missiles vanish, platforms go back to their scatter positions.
class EventClear : public vn::Event {
public:
  EventClear();
};

#endif
