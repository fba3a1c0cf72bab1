#pragma once
// A stock clip that starts another director when the playhead enters it; with `stopWithClip`
// the other director stops when the playhead leaves the clip or the sequence stops.
#include "engine/core/Ref.h"
#include "engine/sequence/ClipAsset.h"
#include "engine/sequence/ExposedReference.h"

namespace engine {

class SequenceDirector;

class SubSequenceBehaviour final : public ClipBehaviour {
 public:
  Ref<SequenceDirector> subDirector;
  bool stopWithClip = false;

  void OnBehaviourPlay(const ClipFrame& frame) override;
  void OnBehaviourPause(const ClipFrame& frame) override;
  void OnGraphStop() override;
};

class SubSequenceClip final : public ClipAsset {
 public:
  ExposedReference<SequenceDirector> director;
  bool stopWithClip = false;

  std::unique_ptr<ClipBehaviour> CreateBehaviour(ClipGraphContext& context) const override;
  void VisitFields(FieldVisitor& v) override;
};

}  // namespace engine
