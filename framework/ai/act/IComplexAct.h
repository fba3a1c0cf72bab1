#pragma once
// A multi-step act: begun with an event, updated, told about further events, and ended.
#include "framework/ai/act/ComplexActEvent.h"

namespace Daruvex::AI {

class IComplexAct {
 public:
  virtual ~IComplexAct() = default;
  // `actEvent` may be null.
  virtual void OnBegin(ComplexActEvent* actEvent) = 0;
  virtual void OnUpdate() = 0;
  virtual void OnEnd() = 0;
  // True when the act consumed the event.
  virtual bool OnEvent(ComplexActEvent& actEvent) = 0;
};

}  // namespace Daruvex::AI
