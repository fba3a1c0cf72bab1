/*
 * Declares two clip kinds, each as a behaviour that acts when the clip starts and an asset that
 * supplies its objects. The asset's exposed references are resolved in BuildOwn into the
 * behaviour's fields of the same names. Both kinds use kTurnSteps and hide badGuy1 and badGuy2;
 * they differ in that only the first has doubles to show.
 */
#pragma once
// Stage 7: the two bad guys dead (their doubles fall in their place), and the bus bomb going off
// with both of them gone from the stage.
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/sequence/ExposedReference.h"
#include "game/flow/cutscene/kinds/SharedStepKinds.h"

class ClipBehaviourBadGuiesDead final : public CutsceneClipBehaviour {
 public:
  static constexpr const CutsceneSteps& kSteps = kTurnSteps;
  engine::Ref<engine::SceneObject> badGuy1;
  engine::Ref<engine::SceneObject> badGuy2;
  // The doubles, shown by StartActions in the same call that hides badGuy1 and badGuy2.
  engine::Ref<engine::SceneObject> roleBadGuy1;
  engine::Ref<engine::SceneObject> roleBadGuy2;

  ClipBehaviourBadGuiesDead() : CutsceneClipBehaviour(kSteps) {}

 protected:
  void StartActions() override;
};

class ClipAssetBadGuiesDead final : public CutsceneKindAsset<ClipBehaviourBadGuiesDead> {
 public:
  // Exposed references have to be resolved through a graph context, so the behaviour gets its own
  // Ref fields rather than a link to this asset.
  engine::ExposedReference<engine::SceneObject> badGuy1;
  engine::ExposedReference<engine::SceneObject> badGuy2;
  engine::ExposedReference<engine::SceneObject> roleBadGuy1;
  engine::ExposedReference<engine::SceneObject> roleBadGuy2;

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  // Const, so building a behaviour leaves the asset's references unchanged.
  void BuildOwn(engine::ClipGraphContext& context, ClipBehaviourBadGuiesDead& b) const override;
};

// Has no role fields: both bad guys are hidden and nothing takes their place.
class ClipBehaviourBusBomb final : public CutsceneClipBehaviour {
 public:
  static constexpr const CutsceneSteps& kSteps = kTurnSteps;
  engine::Ref<engine::SceneObject> badGuy1;
  engine::Ref<engine::SceneObject> badGuy2;

  ClipBehaviourBusBomb() : CutsceneClipBehaviour(kSteps) {}

 protected:
  void StartActions() override;
};

class ClipAssetBusBomb final : public CutsceneKindAsset<ClipBehaviourBusBomb> {
 public:
  engine::ExposedReference<engine::SceneObject> badGuy1;
  engine::ExposedReference<engine::SceneObject> badGuy2;

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void BuildOwn(engine::ClipGraphContext& context, ClipBehaviourBusBomb& b) const override;
};
