#pragma once
// Idle: RUNNING for ever; the tree ends it.
#include "framework/ai/Action.h"
#include "framework/ai/ActionImpl.h"

namespace Daruvex::AI::BT {

class IdleImpl : public ActionImpl {
 public:
  TaskStatus Run() override { return TaskStatus::RUNNING; }
};

class Idle : public Action<IdleImpl> {};

}  // namespace Daruvex::AI::BT
