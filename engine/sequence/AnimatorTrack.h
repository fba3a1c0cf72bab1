#pragma once
// A track of one-off calls on its target's animator: play a state, set a trigger or set a
// parameter, each at a sequence time. An event fires in the first frame at or past its time, in
// list order among equal times; a skip forward fires every event it passes, and a jump back (a
// loop) starts the list over and fires again those at or before the new time.
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/sequence/BoundTrack.h"
#include "engine/sequence/ExposedReference.h"

namespace engine {

// The values are stored in documents.
enum class AnimatorAction : int {
  PLAY = 0,         // Play(name, layer)
  TRIGGER = 1,      // SetTrigger(name)
  SET_FLOAT = 2,    // SetFloat(name, value)
  SET_INTEGER = 3,  // SetInteger(name, value rounded)
  SET_BOOL = 4,     // SetBool(name, value is not 0)
};
const char* ToString(AnimatorAction action);

struct AnimatorEvent : Reflected {
  double time = 0.0;
  AnimatorAction action = AnimatorAction::PLAY;
  std::string name;  // the state or parameter
  int layer = -1;    // PLAY only: -1 takes the state's own layer
  float value = 0.0f;

  void VisitFields(FieldVisitor& v) override;
};

class AnimatorTrack final : public BoundTrack {
 public:
  ExposedReference<Animator> target;
  std::vector<AnimatorEvent> events;

  double End() const override;
  void Settle(const TrackProblem& report) override;
  std::unique_ptr<ClipBehaviour> CreateBehaviour(ClipGraphContext& context) const override;
  void VisitFields(FieldVisitor& v) override;
};

class AnimatorTrackBehaviour final : public ClipBehaviour {
 public:
  AnimatorTrackBehaviour(const AnimatorTrack& track, Ref<Animator> target) : track_(track), target_(target) {}
  void ProcessFrame(const ClipFrame& frame) override;

 private:
  void Fire(Animator& animator, const AnimatorEvent& e) const;

  const AnimatorTrack& track_;
  Ref<Animator> target_;
  std::size_t next_ = 0;     // the first event not fired yet
  double lastTime_ = -1.0;   // the time of the last evaluated frame
};

}  // namespace engine
