#pragma once
// What an animator tells about the state a layer plays and the transition it runs.
#include <string_view>

namespace engine {

// All zero for "no state" (the next state of a layer that is not in a transition).
struct StateInfo {
  int nameHash = 0;      // AnimatorHash of the state's name
  int fullPathHash = 0;  // AnimatorHash of "Layer.State"
  int tagHash = 0;       // AnimatorHash of the state's tag
  // Cycles played: looping states keep counting past 1 (the integer part is the number of
  // completed loops); non-looping states stop at 1.
  float normalizedTime = 0.0f;
  float length = 0.0f;  // seconds of one cycle
  float speed = 0.0f;   // the state's own speed
  float speedMultiplier = 0.0f;  // the value of its speed parameter, 1 without one
  bool loop = false;

  // Matches the state's name or its "Layer.State" path.
  bool IsName(std::string_view name) const;
  bool IsTag(std::string_view tag) const;
};

struct TransitionInfo {
  int sourceHash = 0;       // name hashes of the two states
  int destinationHash = 0;
  float normalizedTime = 0.0f;  // progress, 0 to 1
  float duration = 0.0f;        // in seconds or in source cycles, as authored
  bool hasFixedDuration = true;
  bool anyState = false;
  // Set by cross-fades and plays from code rather than by a controller transition.
  bool fromCode = false;
};

}  // namespace engine
