#pragma once
// Stage 10, the boss's run: the opening (the helicopter's double leaves at its end), the boss's
// car and the oil truck blown up, the boss's escape by helicopter, and the helicopter shot down.
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/sequence/ExposedReference.h"
#include "game/flow/cutscene/kinds/SharedStepKinds.h"

class ClipBehaviourOpen10 final : public CutsceneClipBehaviour {
 public:
  static constexpr const CutsceneSteps& kSteps = kOpeningSteps;
  engine::Ref<engine::SceneObject> roleHelicopter;

  ClipBehaviourOpen10() : CutsceneClipBehaviour(kSteps) {}

 protected:
  void StopActions() override;
};

class ClipAssetOpen10 final : public CutsceneKindAsset<ClipBehaviourOpen10> {
 public:
  engine::ExposedReference<engine::SceneObject> roleHelicopter;

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void BuildOwn(engine::ClipGraphContext& context, ClipBehaviourOpen10& b) const override;
};

class ClipBehaviourBossCarDead final : public CutsceneClipBehaviour {
 public:
  static constexpr const CutsceneSteps& kSteps = kEndingSteps;
  engine::Ref<engine::SceneObject> bossCar;
  engine::Ref<engine::SceneObject> oilTruck;

  ClipBehaviourBossCarDead() : CutsceneClipBehaviour(kSteps) {}

 protected:
  void StartActions() override;
};

class ClipAssetBossCarDead final : public CutsceneKindAsset<ClipBehaviourBossCarDead> {
 public:
  engine::ExposedReference<engine::SceneObject> bossCar;
  engine::ExposedReference<engine::SceneObject> oilTruck;

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void BuildOwn(engine::ClipGraphContext& context, ClipBehaviourBossCarDead& b) const override;
};

// The stage's helicopter is lifted out of sight (to a height of kOutOfSightHeight) while its
// double falls, burning: the fire and smoke ride a little above the double.
class ClipBehaviourHelicopterDead final : public CutsceneClipBehaviour {
 public:
  static constexpr const CutsceneSteps& kSteps = kEndingSteps;
  static constexpr float kOutOfSightHeight = 100.0f;
  static constexpr float kEffectsAbove = 3.0f;  // along the double's up direction

  engine::Ref<engine::SceneObject> helicopter;
  engine::Ref<engine::SceneObject> roleHelicopter;
  engine::Ref<engine::SceneObject> fire;
  engine::Ref<engine::SceneObject> smoke;

  ClipBehaviourHelicopterDead() : CutsceneClipBehaviour(kSteps) {}

 protected:
  void StartActions() override;
  void FrameActions(double t) override;
};

class ClipAssetHelicopterDead final : public CutsceneKindAsset<ClipBehaviourHelicopterDead> {
 public:
  engine::ExposedReference<engine::SceneObject> helicopter;
  engine::ExposedReference<engine::SceneObject> roleHelicopter;
  engine::ExposedReference<engine::SceneObject> fire;
  engine::ExposedReference<engine::SceneObject> smoke;

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void BuildOwn(engine::ClipGraphContext& context, ClipBehaviourHelicopterDead& b) const override;
};

// The boss gets away by helicopter: his car's double leaves, and the helicopter stops flying its
// path and hovers where it stopped.
class ClipBehaviourBossEscape final : public CutsceneClipBehaviour {
 public:
  static constexpr const CutsceneSteps& kSteps = kTalkingTurnSteps;
  engine::Ref<engine::SceneObject> helicopter;
  engine::Ref<engine::SceneObject> roleBossCar;

  ClipBehaviourBossEscape() : CutsceneClipBehaviour(kSteps) {}

 protected:
  void StopActions() override;
};

class ClipAssetBossEscape final : public CutsceneKindAsset<ClipBehaviourBossEscape> {
 public:
  engine::ExposedReference<engine::SceneObject> helicopter;
  engine::ExposedReference<engine::SceneObject> roleBossCar;

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void BuildOwn(engine::ClipGraphContext& context, ClipBehaviourBossEscape& b) const override;
};
