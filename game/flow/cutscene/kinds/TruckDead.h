#pragma once
// Stage 9's end of the pick-up truck: it stops bobbing, the road and the landscape roll to a
// standstill over `rollTime`, and fire and smoke break out on the wreck after their times.
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/sequence/ExposedReference.h"
#include "game/flow/cutscene/kinds/SharedStepKinds.h"

class Scroll;

class ClipBehaviourTruckDead final : public CutsceneClipBehaviour {
 public:
  static constexpr const CutsceneSteps& kSteps = kEndingSteps;
  engine::Ref<engine::SceneObject> fire;
  engine::Ref<engine::SceneObject> smoke;
  engine::Ref<engine::SceneObject> truck;  // its parent carries the truck's PickUpTruck
  engine::Ref<Scroll> scroll1;
  engine::Ref<Scroll> scroll2;
  engine::Ref<Scroll> scroll3;
  float startFireTimer = 0.0f;
  float startSmokeTimer = 0.0f;
  // Seconds until the scrolls stand still; 0 (or less) stops them on the first frame.
  float rollTime = 0.0f;

  ClipBehaviourTruckDead() : CutsceneClipBehaviour(kSteps) {}

 protected:
  void StartActions() override;
  void FrameActions(double t) override;

 private:
  // The scrolls' speeds when the cutscene began.
  float _oriScroll1Speed = 0.0f;
  float _oriScroll2Speed = 0.0f;
  float _oriScroll3Speed = 0.0f;
};

class ClipAssetTruckDead final : public CutsceneKindAsset<ClipBehaviourTruckDead> {
 public:
  engine::ExposedReference<engine::SceneObject> fire;
  engine::ExposedReference<engine::SceneObject> smoke;
  engine::ExposedReference<engine::SceneObject> truck;
  engine::ExposedReference<Scroll> scroll1;
  engine::ExposedReference<Scroll> scroll2;
  engine::ExposedReference<Scroll> scroll3;
  float startFireTimer = 0.0f;
  float startSmokeTimer = 0.0f;
  float rollTime = 0.0f;

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void BuildOwn(engine::ClipGraphContext& context, ClipBehaviourTruckDead& b) const override;
};
