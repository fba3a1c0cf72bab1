/*
 * Copies a state's settings over another's and names the authored fields for a visitor.
 */
#include "framework/ai/fsm/AnimationFSMState.h"

namespace Daruvex::AI::FSM {

AnimationFSMState& AnimationFSMState::operator=(const AnimationFSMState& other) {
  clip = other.clip;
  loop = other.loop;
  level = other.level;
  // The target's own listeners go too, even on self-assignment, so code must bind them again
  // afterwards.
  onEnter.RemoveAllListeners();
  onComplete.RemoveAllListeners();
  onExit.RemoveAllListeners();
  return *this;
}

void AnimationFSMState::VisitFields(engine::FieldVisitor& v) {
  engine::VisitField(v, "clip", clip);
  engine::VisitField(v, "loop", loop);
  engine::VisitField(v, "level", level);
}

}  // namespace Daruvex::AI::FSM
