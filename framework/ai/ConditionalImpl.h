#pragma once
#include "framework/ai/TaskImplBase.h"

namespace Daruvex::AI::BT {

// Logic of a condition node.
class ConditionalImpl : public TaskImplBase {
 public:
  virtual bool Check() = 0;
};

}  // namespace Daruvex::AI::BT
