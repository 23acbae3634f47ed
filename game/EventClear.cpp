/*
 * Labels the event with the string that receivers' handlers compare.
 */
#include "game/EventClear.h"

EventClear::EventClear() {
  setType(CLEAR_EVENT);
}
