#pragma once
// CloseBT: switches the owner's behaviour tree off for good (its agent is disabled); the tick
// that runs it still finishes.
#include "framework/ai/Action.h"
#include "framework/ai/ActionImpl.h"

namespace Daruvex::AI::BT {

class CloseBTImpl : public ActionImpl {
 public:
  TaskStatus Run() override;
};

class CloseBT : public Action<CloseBTImpl> {};

}  // namespace Daruvex::AI::BT
