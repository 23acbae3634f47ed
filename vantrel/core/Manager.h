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

  /// Starts the manager's service; 0, or -1 when it cannot start and the
  /// manager stays stopped. Starting a started manager writes a warning to the
  /// log first. Derived managers call the base's as their last step.
  virtual int startUp();

  /// Stops the manager's service; stopping a stopped manager only writes a
  /// warning to the log. Interest lists are kept.
  virtual void shutDown();

  /// The type name, such as "WorldManager", that log lines name the manager by.
  ///@{
  std::string getType() const;
  void setType(std::string new_type);
  ///@}

  /// Whether startUp succeeded and shutDown has not been called since.
  bool isStarted() const;

  /// Adds `object` to the interest list of `event_type`; 0, or -1 when the
  /// manager does not accept the type (logged), already keeps MAX_EVENTS types,
  /// or `object` is null. An object registered twice receives each event twice.
  /// Game objects register through Object::registerInterest, which picks the
  /// manager by the type.
  int registerInterest(Object *object, std::string event_type);

  /// Removes one occurrence of `object` from the interest list of
  /// `event_type`; -1 when it is not there.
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
