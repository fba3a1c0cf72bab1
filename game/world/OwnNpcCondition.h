#pragma once
// Base of the conditions that ask about the tree's own character: its Npc, found at wake (a tree
// without one is reported there, and the condition fails).
#include "engine/core/Ref.h"
#include "framework/ai/ConditionalImpl.h"

class Npc;

namespace Daruvex::AI::BT {

class OwnNpcConditionImpl : public ConditionalImpl {
 public:
  void OnAwake() override;

 protected:
  explicit OwnNpcConditionImpl(const char* taskName) : _taskName(taskName) {}

  engine::Ref<Npc> _npc;

 private:
  const char* _taskName;  // for the report of a tree without its character
};

}  // namespace Daruvex::AI::BT
