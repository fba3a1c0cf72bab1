#pragma once
// Stage 1's turning points: the boss Frank appears, Frank dies, the boss kills Henry. Frank
// plays his part through a cutscene double; the stage's own Frank is hidden meanwhile.
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/sequence/ExposedReference.h"
#include "game/flow/cutscene/kinds/SharedStepKinds.h"

// Frank arrives through his double; at the end he stands where the double stopped.
class ClipBehaviourHenryBossAppear final : public CutsceneClipBehaviour {
 public:
  static constexpr const CutsceneSteps& kSteps = kAppearanceSteps;
  engine::Ref<engine::SceneObject> roleFrank;
  engine::Ref<engine::SceneObject> frank;

  ClipBehaviourHenryBossAppear() : CutsceneClipBehaviour(kSteps) {}

 protected:
  void StopActions() override;
};

class ClipAssetHenryBossAppear final : public CutsceneKindAsset<ClipBehaviourHenryBossAppear> {
 public:
  engine::ExposedReference<engine::SceneObject> roleFrank;
  engine::ExposedReference<engine::SceneObject> frank;

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void BuildOwn(engine::ClipGraphContext& context, ClipBehaviourHenryBossAppear& b) const override;
};

// Frank is shot: Henry lowers his pistol at `henryPistolHideTime`.
class ClipBehaviourFrankDead final : public CutsceneClipBehaviour {
 public:
  static constexpr const CutsceneSteps& kSteps = kTalkingEndingSteps;
  engine::Ref<engine::SceneObject> frank;
  engine::Ref<engine::SceneObject> henryPistol;
  float henryPistolHideTime = 0.0f;

  ClipBehaviourFrankDead() : CutsceneClipBehaviour(kSteps) {}

 protected:
  void StartActions() override;
  void FrameActions(double t) override;
};

class ClipAssetFrankDead final : public CutsceneKindAsset<ClipBehaviourFrankDead> {
 public:
  engine::ExposedReference<engine::SceneObject> frank;
  engine::ExposedReference<engine::SceneObject> henryPistol;
  float henryPistolHideTime = 0.0f;

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void BuildOwn(engine::ClipGraphContext& context, ClipBehaviourFrankDead& b) const override;
};

class ClipBehaviourBossKillHenry final : public CutsceneClipBehaviour {
 public:
  static constexpr const CutsceneSteps& kSteps = kEndingSteps;
  engine::Ref<engine::SceneObject> frank;

  ClipBehaviourBossKillHenry() : CutsceneClipBehaviour(kSteps) {}

 protected:
  void StartActions() override;
};

class ClipAssetBossKillHenry final : public CutsceneKindAsset<ClipBehaviourBossKillHenry> {
 public:
  engine::ExposedReference<engine::SceneObject> frank;

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void BuildOwn(engine::ClipGraphContext& context, ClipBehaviourBossKillHenry& b) const override;
};
