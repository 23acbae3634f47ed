#ifndef VN_MANAGER_H
#define VN_MANAGER_H

#include <string>

#include "vantrel/world/ObjectList.h"

namespace vn {

class Event;
class Object;

/// Most event types one manager keeps interest lists for.
const int MAX_EVENTS = 100;

/// Base of the engine's singleton services: a type name, a started flag and,
/// per event type, the list of objects interested in it.
class Manager {
public:
  Manager(const Manager &) = delete;
  Manager &operator=(const Manager &) = delete;

  /// May objects register with this manager for `event_type`?
  virtual bool isValid(std::string event_type) const;
  virtual ~Manager();
  virtual int startUp();
  virtual void shutDown();

  std::string getType() const;
  void setType(std::string new_type);
  bool isStarted() const;

  int registerInterest(Object *object, std::string event_type);
  int unregisterInterest(Object *object, std::string event_type);

  /// Delivers `event` to every active object registered for its type, walking
  /// a copy of the list; returns how many received it.
  int onEvent(const Event *event) const;

protected:
  Manager();

private:
  int findEntry(const std::string &event_type) const;
  void removeEntry(int index);

  std::string type;
  int event_count;
  std::string event[MAX_EVENTS];
  ObjectList obj_list[MAX_EVENTS];
  bool is_started;
};

} // namespace vn

#endif
