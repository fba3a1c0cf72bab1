#pragma once
// A state machine whose states are the clips of a clip player. A state gives way only to one of
// the same or a higher level; a non-looping state returns to the default state once its clip has
// played through, timed on the time since the scene was loaded.
//
// Before its first frame the machine sets each state's clip to loop or play once on the state's
// level as layer, and enters the state of `defaultClip`. Without a player or a default state it
// logs the problem and disables itself.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/ai/fsm/AnimationFSMState.h"

namespace Daruvex::AI::FSM {

class AnimationFSM : public engine::Component {
 public:
  // Designer fields.
  engine::Ref<engine::ClipPlayer> _anim;
  std::string defaultClip;
  std::vector<AnimationFSMState> states;

  engine::ClipPlayer* Animation() const { return _anim.Get(); }
  // Null before the machine has started.
  AnimationFSMState* CurrentState();
  virtual AnimationFSMState* GetDefaultState();

  // False when `clipName` is the current state's, when no state has it, or when its level is
  // below the current state's; otherwise changes to it.
  bool TransferTo(std::string_view clipName);
  // Leaves the current state for `nextState` (one of `states`) and plays its clip.
  void TransferTo(AnimationFSMState& nextState);

  void VisitFields(engine::FieldVisitor& v) override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  AnimationFSMState* StateAt(int index);
  // Logs a problem of this machine, naming its object.
  void Report(std::string_view problem) const;

  std::unordered_map<std::string, int, NameHash, std::equal_to<>> _states;  // clip name -> index
  // Indices into `states`; -1 for none.
  int _default = -1;
  int _current = -1;
  float _stateCompleteTimer = 0.0f;  // time since scene load at which a one-off state completes
  float _stateTime = 0.0f;           // the current state's duration
};

}  // namespace Daruvex::AI::FSM
