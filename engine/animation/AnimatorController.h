#pragma once
// The description of an animator state machine: parameters, layers, states, transitions and the
// behaviours attached to states. Built in code or read from a controller document; shared by every
// animator that uses it (animators keep their own run-time state and behaviour instances).
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/HumanBone.h"

namespace engine {

class BoneClip;
class StateBehaviour;

enum class AnimatorParameterKind : int { FLOAT = 0, INT = 1, BOOL = 2, TRIGGER = 3 };
const char* ToString(AnimatorParameterKind kind);

struct AnimatorParameter {
  std::string name;
  AnimatorParameterKind kind = AnimatorParameterKind::FLOAT;
  float defaultFloat = 0.0f;
  int defaultInt = 0;
  bool defaultBool = false;  // also the initial state of a trigger
};

// IF / IF_NOT test bools and triggers (a trigger only passes IF); GREATER and LESS test floats and
// ints against the threshold; EQUALS and NOT_EQUAL test ints.
enum class ConditionMode : int { IF = 0, IF_NOT = 1, GREATER = 2, LESS = 3, EQUALS = 4, NOT_EQUAL = 5 };
const char* ToString(ConditionMode mode);

struct TransitionCondition {
  ConditionMode mode = ConditionMode::IF;
  std::string parameter;
  float threshold = 0.0f;
};

// A transition to `destination` (a state of the same layer). It fires when every condition holds
// and, with `hasExitTime`, the source state's normalized time reaches `exitTime`. Triggers named by
// its conditions are consumed when it fires. A transition in progress is never interrupted.
struct AnimatorTransition {
  std::string destination;
  std::vector<TransitionCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1.0f;
  // Duration in seconds when fixed, else as a fraction of the source state's length.
  bool hasFixedDuration = true;
  float duration = 0.0f;
  // Normalized time at which the destination starts.
  float offset = 0.0f;
  // Any-state transitions only: whether it may fire while its destination is the current state.
  bool canTransitionToSelf = true;
};

// How an animator makes a behaviour instance of a state; the document reader fills it from the
// type registry and the behaviour's fields.
struct StateBehaviourSpec {
  std::string className;  // for messages
  std::function<std::unique_ptr<StateBehaviour>()> create;
};

struct AnimatorState {
  std::string name;
  std::string tag;
  std::string clipName;      // may be empty: a state without a clip
  float clipLength = 1.0f;   // seconds; a state without a clip (or of length 0) runs 1 s per cycle
  // The bone curves the state plays on the character's bones, sampled at the state's normalized
  // time (so `clipLength` and `speed` set the pace); null poses nothing.
  std::shared_ptr<const BoneClip> motion;
  float speed = 1.0f;
  std::string speedParameter;  // a float parameter that multiplies `speed`; empty for none
  bool loop = false;
  float cycleOffset = 0.0f;  // added to the normalized time at which the state is entered
  std::vector<StateBehaviourSpec> behaviours;
  std::vector<AnimatorTransition> transitions;
};

struct AnimatorLayer {
  std::string name;
  float defaultWeight = 0.0f;  // the first layer always starts at 1
  std::string defaultState;    // empty: the first state
  // The bones the layer's clips may move; empty for all.
  std::vector<HumanBone> boneMask;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> anyStateTransitions;  // checked before the current state's own
};

struct AnimatorController {
  std::string name;
  // Resource folder of the bone clips that the states name ("Clips/Humanoid": a state's clip
  // "Walk" is "Clips/Humanoid/Walk"); empty when the states pose nothing.
  std::string clipFolder;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorLayer> layers;
};

}  // namespace engine
