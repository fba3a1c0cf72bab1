#pragma once
// Behaviours attached to animator states. Each animator makes its own instance of every behaviour
// of its controller once, when the controller is set, and keeps it for as long as it keeps the
// controller; an instance belongs to one state of one layer.
//
// Hooks run in the animation step of the frame:
// - OnEnter when the layer enters the state (on the first step for the default state; at the end
//   of a transition, after the old state's OnExit);
// - OnUpdate on every later step while the layer is in the state, including the steps of a
//   transition out of it, but not on the step of entering or leaving;
// - OnExit when the layer leaves the state (at the end of a transition, or when a play from code
//   replaces it);
// - OnMove after every layer has had its step, on every step for the state the layer is in.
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
