#pragma once
// Stage 13, the bank robbery: the opening (the robbers' doubles play it, the money on the floor
// is picked up meanwhile), the robbers' car getting away, their arrest, and the random traffic.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/sequence/ExposedReference.h"
#include "game/flow/cutscene/CutsceneRecords.h"
#include "game/flow/cutscene/kinds/SharedStepKinds.h"

class Npc;

// The title shows on the first frame: the opening starts on it.
inline constexpr CutsceneSteps kRobberyOpeningSteps{true, true, true, 0.0, true, false};  // B C T(0) D

class ClipBehaviourOpen13 final : public CutsceneClipBehaviour {
 public:
  static constexpr const CutsceneSteps& kSteps = kRobberyOpeningSteps;
  engine::Ref<engine::SceneObject> roleRobber1;
  engine::Ref<engine::SceneObject> roleRobber2;
  engine::Ref<engine::SceneObject> roleRobber3;
  engine::Ref<Npc> robber1;
  engine::Ref<Npc> robber2;
  engine::Ref<Npc> robber3;
  engine::Ref<engine::SceneObject> floorMoneys;

  ClipBehaviourOpen13() : CutsceneClipBehaviour(kSteps) {}

 protected:
  void StartActions() override;
  void StopActions() override;

 private:
  // The doubles shown and the robbers and the money hidden, or the other way round.
  void ShowDoubles(bool doubles);
};

class ClipAssetOpen13 final : public CutsceneKindAsset<ClipBehaviourOpen13> {
 public:
  engine::ExposedReference<engine::SceneObject> roleRobber1;
  engine::ExposedReference<engine::SceneObject> roleRobber2;
  engine::ExposedReference<engine::SceneObject> roleRobber3;
  engine::ExposedReference<Npc> robber1;
  engine::ExposedReference<Npc> robber2;
  engine::ExposedReference<Npc> robber3;
  engine::ExposedReference<engine::SceneObject> floorMoneys;

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void BuildOwn(engine::ClipGraphContext& context, ClipBehaviourOpen13& b) const override;
};

class ClipBehaviourEscape final : public CutsceneClipBehaviour {
 public:
  static constexpr const CutsceneSteps& kSteps = kEndingSteps;
  engine::Ref<engine::SceneObject> robberCar;

  ClipBehaviourEscape() : CutsceneClipBehaviour(kSteps) {}

 protected:
  void StartActions() override;
};

class ClipAssetEscape final : public CutsceneKindAsset<ClipBehaviourEscape> {
 public:
  engine::ExposedReference<engine::SceneObject> robberCar;

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void BuildOwn(engine::ClipGraphContext& context, ClipBehaviourEscape& b) const override;
};

// Starts each sub-sequence (a vehicle's drive) once the clip's time reaches its entry, in list
// order and at most one a frame, so that entries at one time start on consecutive frames. No
// cutscene camera: the player plays on.
class ClipBehaviourRandomVehicles final : public CutsceneClipBehaviour {
 public:
  static constexpr const CutsceneSteps& kSteps = kScriptedSteps;
  std::vector<SubClipData> subClips;

  ClipBehaviourRandomVehicles() : CutsceneClipBehaviour(kSteps) {}

  // The entries started so far.
  int Started() const { return _curIdx; }

 protected:
  void FrameActions(double t) override;

 private:
  int _curIdx = 0;
};

class ClipAssetRandomVehicles final : public CutsceneKindAsset<ClipBehaviourRandomVehicles> {
 public:
  std::vector<SceneRefSubClipData> sceneRefSubClips;

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void BuildOwn(engine::ClipGraphContext& context, ClipBehaviourRandomVehicles& b) const override;
};
