#pragma once
// Base of the events a complex act is begun with or told about; concrete events derive from it.
namespace Daruvex::AI {

class ComplexActEvent {
 public:
  virtual ~ComplexActEvent() = 0;
  int eventCode = 0;  // the kind of event
};

inline ComplexActEvent::~ComplexActEvent() = default;

}  // namespace Daruvex::AI
