#ifndef VN_EVENT_H
#define VN_EVENT_H

#include <string>

namespace vn {

inline const std::string UNDEFINED_EVENT = "vn::undefined";

/// Base of all events: a type name. Events are values made on the sender's
/// stack; receivers must not keep pointers to them.
class Event {
public:
  Event();
  virtual ~Event();

  void setType(std::string new_type);
  std::string getType() const;

private:
  std::string event_type;
};

} // namespace vn

#endif
