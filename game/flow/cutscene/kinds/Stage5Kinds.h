/*
 * Pairs an asset that holds the sniper as an exposed reference with a behaviour that holds the
 * resolved object. BuildOwn fills the behaviour's reference, which StopActions later uses to show
 * the sniper.
 */
#pragma once
// Stage 5's opening: the sniper the player hunts comes out once it ends.
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/sequence/ExposedReference.h"
#include "game/flow/cutscene/kinds/SharedStepKinds.h"

class ClipBehaviourOpen5 final : public CutsceneClipBehaviour {
 public:
  static constexpr const CutsceneSteps& kSteps = kOpeningSteps;
  engine::Ref<engine::SceneObject> sniper;

  // kSteps is static, so it can be passed to the base constructor before this object's own members
  // exist.
  ClipBehaviourOpen5() : CutsceneClipBehaviour(kSteps) {}

 protected:
  void StopActions() override;
};

class ClipAssetOpen5 final : public CutsceneKindAsset<ClipBehaviourOpen5> {
 public:
  engine::ExposedReference<engine::SceneObject> sniper;

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void BuildOwn(engine::ClipGraphContext& context, ClipBehaviourOpen5& b) const override;
};
