/*
 * Runs a state machine whose states each play one clip. OnFirstFrame matches the listed states to
 * the clip player and enters the default, TransferTo changes state, and OnFrame goes back to the
 * default once a non-looping clip's time is up. The current state, the default and the name map
 * all refer to states by index, so the list must keep its order after the first frame. Listeners
 * invoked during a transfer may start another one.
 */
#include "framework/ai/fsm/AnimationFSM.h"

#include <fmt/format.h>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "framework/foundation/utilities/AnimationTools.h"

namespace Daruvex::AI::FSM {

namespace {
constexpr float kCrossFade = 0.1f;
}

void AnimationFSM::VisitFields(engine::FieldVisitor& v) {
  engine::VisitField(v, "_anim", _anim);
  engine::VisitField(v, "defaultClip", defaultClip);
  engine::VisitField(v, "states", states);
}

// An index outside the list stands for no state and gives null.
AnimationFSMState* AnimationFSM::StateAt(int index) {
  return index >= 0 && index < static_cast<int>(states.size()) ? &states[static_cast<std::size_t>(index)] : nullptr;
}

AnimationFSMState* AnimationFSM::CurrentState() { return StateAt(_current); }

AnimationFSMState* AnimationFSM::GetDefaultState() { return StateAt(_default); }

void AnimationFSM::Report(std::string_view problem) const {
  engine::Log::Error(fmt::format("AnimationFSM on '{0}': {1}", GetSceneObject().Name(), problem), this);
}

void AnimationFSM::OnFirstFrame() {
  engine::ClipPlayer* player = Animation();
  if (player == nullptr) {
    Report("no clip player; disabled");
    SetEnabled(false);
    return;
  }
  for (std::size_t i = 0; i < states.size(); ++i) {
    const AnimationFSMState& s = states[i];
    if (s.clip.empty()) continue;  // an empty entry of the list
    engine::ClipState* clipState = player->GetState(s.clip);
    if (clipState == nullptr) {
      Report(fmt::format("the clip player has no clip '{0}'; its state is left out", s.clip));
      continue;
    }
    // The first state of a clip wins; a duplicate is dropped before it can change the clip's wrap
    // mode or layer.
    if (!_states.emplace(s.clip, static_cast<int>(i)).second) {
      Report(fmt::format("a second state of clip '{0}' is left out", s.clip));
      continue;
    }
    clipState->SetWrapMode(s.loop ? engine::ClipWrapMode::LOOP : engine::ClipWrapMode::ONCE);
    clipState->SetLayer(s.level);
    // Reached only by states that passed the checks above, so a default whose clip is missing
    // leaves the machine disabled.
    if (s.clip == defaultClip) _default = static_cast<int>(i);
  }
  AnimationFSMState* def = GetDefaultState();
  if (def == nullptr) {
    Report(fmt::format("no state of the default clip '{0}'; disabled", defaultClip));
    SetEnabled(false);
    return;
  }
  TransferTo(*def);
}

bool AnimationFSM::TransferTo(std::string_view clipName) {
  const AnimationFSMState* current = CurrentState();
  // Asking again for the current clip does nothing, so repeated requests do not restart it.
  if (current != nullptr && current->clip == clipName) return false;
  const auto it = _states.find(clipName);
  if (it == _states.end()) return false;
  AnimationFSMState& next = states[static_cast<std::size_t>(it->second)];
  // From level 2, a state of level 1 is refused, while level 2 or 3 is entered.
  if (current != nullptr && next.level < current->level) return false;
  TransferTo(next);
  return true;
}

void AnimationFSM::TransferTo(AnimationFSMState& nextState) {
  const auto index = &nextState - states.data();
  if (index < 0 || index >= static_cast<std::ptrdiff_t>(states.size())) {
    Report(fmt::format("state '{0}' is not one of this machine's; not entered", nextState.clip));
    return;
  }
  // Runs before _current changes, so an exit listener still sees the old state as current.
  if (AnimationFSMState* current = CurrentState()) current->onExit.Invoke();

  _current = static_cast<int>(index);
  engine::ClipPlayer* player = Animation();
  if (nextState.loop) {
    // Zero means no deadline, and OnFrame then leaves the state alone.
    _stateCompleteTimer = 0.0f;
    _stateTime = 0.0f;
  } else {
    // A state whose clip has gone with its player has nothing to time: it stays.
    const engine::ClipState* clipState = player != nullptr ? player->GetState(nextState.clip) : nullptr;
    _stateTime = clipState != nullptr ? clipState->Length() : 0.0f;
    // A clip of 1.5 seconds entered at 10 is due at 11.5.
    _stateCompleteTimer = _stateTime > 0.0f ? GetWorld().GetClock().TimeSinceSceneLoad() + _stateTime : 0.0f;
  }
  nextState.onEnter.Invoke();
  if (_current != index) return;  // a listener moved on to another state, whose clip plays
  Utilities::AnimationTools::PlayAnim(player, nextState.clip, kCrossFade, engine::ClipQueueMode::PLAY_NOW,
                                      engine::ClipPlayMode::STOP_ALL);
}

void AnimationFSM::OnFrame() {
  if (_stateCompleteTimer <= 0.0f || GetWorld().GetClock().TimeSinceSceneLoad() < _stateCompleteTimer) return;
  // Taken before the transfer, which changes the current state.
  AnimationFSMState* completed = CurrentState();
  // This overload skips the level and same-clip tests, so a high state can drop to a lower
  // default, and a non-looping default re-enters itself.
  if (AnimationFSMState* def = GetDefaultState()) TransferTo(*def);
  // Invoked after the return to the default, so a transfer requested by a listener is not
  // overwritten by that return.
  if (completed != nullptr) completed->onComplete.Invoke();
}

}  // namespace Daruvex::AI::FSM
