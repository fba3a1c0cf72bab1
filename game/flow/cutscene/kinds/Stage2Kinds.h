#pragma once
// Stage 2's security camera: at `crashTime` of clip time the villain lets his hostage go, once.
// No cutscene camera, no cutscene mode: the player plays on.
#include "engine/core/Ref.h"
#include "engine/sequence/ExposedReference.h"
#include "game/flow/cutscene/kinds/SharedStepKinds.h"

class Villain;

class ClipBehaviourSecurityEye final : public CutsceneClipBehaviour {
 public:
  static constexpr const CutsceneSteps& kSteps = kScriptedSteps;
  engine::Ref<Villain> villain;
  float crashTime = 0.0f;

  ClipBehaviourSecurityEye() : CutsceneClipBehaviour(kSteps) {}

  bool Crashed() const { return _crashed; }

 protected:
  void FrameActions(double t) override;

 private:
  bool _crashed = false;
};

class ClipAssetSecurityEye final : public CutsceneKindAsset<ClipBehaviourSecurityEye> {
 public:
  engine::ExposedReference<Villain> villain;
  float crashTime = 0.0f;

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void BuildOwn(engine::ClipGraphContext& context, ClipBehaviourSecurityEye& b) const override;
};
