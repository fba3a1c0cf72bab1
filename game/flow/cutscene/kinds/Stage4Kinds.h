#pragma once
// Stage 4: the opening through the scope (the overlay's scope mask), the killer shot, and the
// killer killing Henry. The characters play their parts through cutscene doubles.
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/sequence/ExposedReference.h"
#include "game/flow/cutscene/kinds/SharedStepKinds.h"

// Henry is watched through the scope; at the end he stands where his double stopped.
class ClipBehaviourOpen4 final : public CutsceneClipBehaviour {
 public:
  static constexpr const CutsceneSteps& kSteps = kOpeningSteps;
  engine::Ref<engine::SceneObject> roleHenry;
  engine::Ref<engine::SceneObject> henry;

  ClipBehaviourOpen4() : CutsceneClipBehaviour(kSteps) {}

 protected:
  void StartActions() override;
  void StopActions() override;
};

class ClipAssetOpen4 final : public CutsceneKindAsset<ClipBehaviourOpen4> {
 public:
  engine::ExposedReference<engine::SceneObject> roleHenry;
  engine::ExposedReference<engine::SceneObject> henry;

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void BuildOwn(engine::ClipGraphContext& context, ClipBehaviourOpen4& b) const override;
};

class ClipBehaviourKillerDead final : public CutsceneClipBehaviour {
 public:
  static constexpr const CutsceneSteps& kSteps = kTurnSteps;
  engine::Ref<engine::SceneObject> killer;
  engine::Ref<engine::SceneObject> roleKiller;

  ClipBehaviourKillerDead() : CutsceneClipBehaviour(kSteps) {}

 protected:
  void StartActions() override;
};

class ClipAssetKillerDead final : public CutsceneKindAsset<ClipBehaviourKillerDead> {
 public:
  engine::ExposedReference<engine::SceneObject> killer;
  engine::ExposedReference<engine::SceneObject> roleKiller;

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void BuildOwn(engine::ClipGraphContext& context, ClipBehaviourKillerDead& b) const override;
};

// Henry is hit (his character counts as such from now on) and his double dies in his place.
class ClipBehaviourKillerKillHenry final : public CutsceneClipBehaviour {
 public:
  static constexpr const CutsceneSteps& kSteps = kTurnSteps;
  engine::Ref<engine::SceneObject> henry;
  engine::Ref<engine::SceneObject> roleHenry;

  ClipBehaviourKillerKillHenry() : CutsceneClipBehaviour(kSteps) {}

 protected:
  void StartActions() override;
};

class ClipAssetKillerKillHenry final : public CutsceneKindAsset<ClipBehaviourKillerKillHenry> {
 public:
  engine::ExposedReference<engine::SceneObject> henry;
  engine::ExposedReference<engine::SceneObject> roleHenry;

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void BuildOwn(engine::ClipGraphContext& context, ClipBehaviourKillerKillHenry& b) const override;
};
