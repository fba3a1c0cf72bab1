#pragma once
// Behaviours attached to animator states. Each animator makes its own instance of every behaviour
// of its controller once, when the controller is set, and keeps it for as long as it keeps the
// controller; an instance belongs to one state of one layer.
//
// Hooks run in the animation step of the frame:
// - OnEnter when the layer enters the state: on the first step for the default state; when a
//   transition to it begins, after the old state's update of that step (a transition to the same
//   state ends the old visit with OnExit first); for a transition without blend and for a play
//   from code, after the old state's OnExit;
// - OnUpdate on every later step while the layer plays the state, including the steps of a
//   transition into or out of it (the old state's first), but not on the step of entering or
//   leaving;
// - OnExit when the layer leaves the state: at the end of a transition out of it, or when a play
//   from code, a cross-fade or a rebind replaces it (also a transition's destination it drops);
// - OnMove after every layer has had its step, on every step for each state the layer plays
//   (during a transition the old state, then the new one).
#include "engine/core/FieldVisitor.h"

namespace engine {

class Animator;
struct StateInfo;

class StateBehaviour : public Reflected {
 public:
  ~StateBehaviour() override = default;

  virtual void OnEnter(Animator&, const StateInfo&, int /*layerIndex*/) {}
  virtual void OnUpdate(Animator&, const StateInfo&, int /*layerIndex*/) {}
  virtual void OnExit(Animator&, const StateInfo&, int /*layerIndex*/) {}
  virtual void OnMove(Animator&, const StateInfo&, int /*layerIndex*/) {}
};

}  // namespace engine
