#pragma once
// Stage 6's check of the target: showing Alex finishes the SHOW_TARGET task, and once the check
// is over Alex goes back on duty with the player as his target (unless he was shot meanwhile).
// No cutscene camera: the player plays on.
#include "engine/core/Ref.h"
#include "engine/sequence/ExposedReference.h"
#include "game/flow/cutscene/kinds/SharedStepKinds.h"

class Npc;

class ClipBehaviourAlexCheck final : public CutsceneClipBehaviour {
 public:
  static constexpr const CutsceneSteps& kSteps = kScriptedSteps;
  engine::Ref<Npc> Alex;

  ClipBehaviourAlexCheck() : CutsceneClipBehaviour(kSteps) {}

 protected:
  void StartActions() override;
  void StopActions() override;
};

class ClipAssetAlexCheck final : public CutsceneKindAsset<ClipBehaviourAlexCheck> {
 public:
  engine::ExposedReference<Npc> Alex;

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void BuildOwn(engine::ClipGraphContext& context, ClipBehaviourAlexCheck& b) const override;
};
