/*
 * Keeps, for each event type, the list of objects interested in it, and delivers events to them.
 * The arrays event and obj_list run in parallel, and their first event_count slots are in use
 * without gaps. Registering opens a slot for a new type, and unregistering closes it when its list
 * becomes empty. isValid refuses every type here, so a derived manager must override it before
 * objects can register.
 */
#include "vantrel/core/Manager.h"

#include "vantrel/core/Event.h"
#include "vantrel/core/LogManager.h"
#include "vantrel/world/Object.h"
#include "vantrel/world/ObjectListIterator.h"

#include <utility>

namespace vn {

Manager::Manager() : type("Manager"), event_count(0), is_started(false) {}

Manager::~Manager() {
  is_started = false;
}

bool Manager::isValid(std::string) const {
  return false;
}

int Manager::startUp() {
  if (is_started) {
    LogManager::getInstance().writeLog(
        LOG_PROGRESS, "Manager::startUp(): Warning! %s already started.", type.c_str());
  }
  is_started = true;
  return 0;
}

void Manager::shutDown() {
  if (!is_started) {
    LogManager::getInstance().writeLog(
        LOG_PROGRESS, "Manager::shutDown(): Warning! %s not started.", type.c_str());
  }
  is_started = false;
}

std::string Manager::getType() const {
  return type;
}

void Manager::setType(std::string new_type) {
  type = std::move(new_type);
}

bool Manager::isStarted() const {
  return is_started;
}

int Manager::findEntry(const std::string &event_type) const {
  for (int i = 0; i < event_count; i++) {
    if (event[i] == event_type) {
      return i;
    }
  }
  return -1;
}

int Manager::registerInterest(Object *object, std::string event_type) {
  if (!isValid(event_type)) {
    LogManager::getInstance().writeLog(
        "Manager(%s)::registerInterest(): Event '%s' not valid for this Manager", type.c_str(),
        event_type.c_str());
    return -1;
  }
  int index = findEntry(event_type);
  // A known type needs no new slot, so this works even when the table is full.
  if (index >= 0) {
    return obj_list[index].insert(object);
  }
  if (event_count == MAX_EVENTS) {
    return -1;
  }
  event[event_count] = event_type;
  // The slot may still hold a list left behind by removeEntry. The count rises only after the
  // insert succeeds, so a failed one leaves the slot unused.
  obj_list[event_count].clear();
  if (obj_list[event_count].insert(object) != 0) {
    return -1;
  }
  event_count++;
  return 0;
}

int Manager::unregisterInterest(Object *object, std::string event_type) {
  int index = findEntry(event_type);
  // The index test must come first, as -1 is no valid slot.
  if (index < 0 || obj_list[index].remove(object) != 0) {
    return -1;
  }
  if (obj_list[index].isEmpty()) {
    removeEntry(index);
  }
  return 0;
}

void Manager::removeEntry(int index) {
  // Removing slot 1 of 4 copies 2 to 1 and 3 to 2, which keeps the order; slot 3 then lies outside
  // the count.
  for (int i = index; i < event_count - 1; i++) {
    event[i] = event[i + 1];
    obj_list[i] = obj_list[i + 1];
  }
  event_count--;
}

int Manager::onEvent(const Event *event_to_send) const {
  int count = 0;
  int index = findEntry(event_to_send->getType());
  if (index < 0) {
    return 0;
  }
  // Handlers may change the registrations while the event is delivered.
  ObjectList receivers = obj_list[index];
  // An object unregistered by an earlier handler is still in the copy, so it must stay alive until
  // the walk ends.
  for (ObjectListIterator it(&receivers); !it.isDone(); it.next()) {
    Object *object = it.currentObject();
    if (object->isActive()) {
      object->eventHandler(event_to_send);
      count++;
    }
  }
  return count;
}

} // namespace vn
