#pragma once
// A track that keeps its target active while the playhead is inside one of its spans and
// inactive outside them, for as long as the sequence plays; when it stops the target is left as
// `postPlayback` says.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/sequence/BoundTrack.h"
#include "engine/sequence/ExposedReference.h"

namespace engine {

// The values are stored in documents.
enum class PostPlayback : int {
  LEAVE_AS_IS = 0,  // as the last evaluated frame left it
  ACTIVE = 1,
  INACTIVE = 2,
  REVERT = 3,  // as it was when the sequence started
};
const char* ToString(PostPlayback mode);

class ActivationTrack final : public BoundTrack {
 public:
  ExposedReference<SceneObject> target;
  PostPlayback postPlayback = PostPlayback::LEAVE_AS_IS;
  std::vector<TrackSpan> spans;

  // At the sequence's last frame (`atEnd`) a span that ends there still holds.
  bool ActiveAt(double t, bool atEnd = false) const;

  double End() const override;
  void Settle(const TrackProblem& report) override;
  std::unique_ptr<ClipBehaviour> CreateBehaviour(ClipGraphContext& context) const override;
  void VisitFields(FieldVisitor& v) override;
};

class ActivationTrackBehaviour final : public ClipBehaviour {
 public:
  ActivationTrackBehaviour(const ActivationTrack& track, Ref<SceneObject> target) : track_(track), target_(target) {}
  void OnGraphStart() override;
  void ProcessFrame(const ClipFrame& frame) override;
  void OnGraphStop() override;

 private:
  const ActivationTrack& track_;
  Ref<SceneObject> target_;
  bool activeAtStart_ = false;
};

}  // namespace engine
