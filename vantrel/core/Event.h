#ifndef VN_EVENT_H
#define VN_EVENT_H

#include <string>

namespace vn {

/// The type of an event whose type was never set.
inline const std::string UNDEFINED_EVENT = "vn::undefined";

/// Base of all events: a type name. Events are values made on the sender's
/// stack; receivers must not keep pointers to them.
class Event {
public:
  Event();
  virtual ~Event();

  /// The type name that handlers tell events apart by, such as STEP_EVENT;
  /// UNDEFINED_EVENT until set.
  ///@{
  void setType(std::string new_type);
  std::string getType() const;
  ///@}

private:
  std::string event_type;
};

} // namespace vn

#endif
