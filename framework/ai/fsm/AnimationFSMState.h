#pragma once
// One state of an animation state machine: a clip of the machine's clip player, whether it loops,
// its priority level (also the clip's layer) and the events raised as it is entered, completed
// and left. Authored in documents as {"clip", "loop", "level"}; listeners are bound by code.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"

namespace Daruvex::AI::FSM {

struct AnimationFSMState : engine::Reflected {
  AnimationFSMState() = default;
  // A copy (for a cloned component) takes the settings but no listeners: those bound by code
  // hold the original's context.
  AnimationFSMState(const AnimationFSMState& other)
      : engine::Reflected(other), clip(other.clip), loop(other.loop), level(other.level) {}
  AnimationFSMState& operator=(const AnimationFSMState& other);
  AnimationFSMState(AnimationFSMState&&) = default;
  AnimationFSMState& operator=(AnimationFSMState&&) = default;

  std::string clip;   // the clip's name in the player; it is the state's key
  bool loop = false;  // a looping state never completes by itself
  int level = 0;      // a state gives way only to one of the same or a higher level
  engine::Event<> onEnter;
  engine::Event<> onComplete;  // a non-looping state played its clip once
  engine::Event<> onExit;

  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace Daruvex::AI::FSM
