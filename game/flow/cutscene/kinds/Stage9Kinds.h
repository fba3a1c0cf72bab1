#pragma once
// Stage 9's opening on the train: once it ends, the truck's double leaves and the train is heard
// at full volume.
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/sequence/ExposedReference.h"
#include "game/flow/cutscene/kinds/SharedStepKinds.h"

namespace engine {
class AudioSource;
}

class ClipBehaviourOpen9 final : public CutsceneClipBehaviour {
 public:
  static constexpr const CutsceneSteps& kSteps = kOpeningSteps;
  engine::Ref<engine::SceneObject> roleTruck;
  engine::Ref<engine::AudioSource> trainSound;

  ClipBehaviourOpen9() : CutsceneClipBehaviour(kSteps) {}

 protected:
  void StopActions() override;
};

class ClipAssetOpen9 final : public CutsceneKindAsset<ClipBehaviourOpen9> {
 public:
  engine::ExposedReference<engine::SceneObject> roleTruck;
  engine::ExposedReference<engine::AudioSource> trainSound;

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void BuildOwn(engine::ClipGraphContext& context, ClipBehaviourOpen9& b) const override;
};
