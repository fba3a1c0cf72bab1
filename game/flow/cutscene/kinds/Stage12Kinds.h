#pragma once
// Stage 12, the elevator: its opening, which hands the stage to the player while it still plays,
// and the boss's death.
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/sequence/ExposedReference.h"
#include "game/flow/cutscene/kinds/SharedStepKinds.h"

class Elevator;
class Npc;

// The opening in the elevator. Henry's double rides it; at `playerTime` the cutscene camera goes
// off, Henry takes his double's place and the player plays on while the sequence goes on; at
// `henryLeaveElevatorTime` Henry walks out. A skip jumps to `directorSkipDstTime`. When the
// sequence ends Henry has escaped. A sequence that stops before `playerTime` (one shorter than
// it, a stop from outside) still hands over at its stop, so the player is never left in
// cutscene mode.
class ClipBehaviourOpen12 final : public CutsceneClipBehaviour {
 public:
  static constexpr const CutsceneSteps& kSteps = kLateOpeningSteps;
  engine::Ref<Npc> henry;
  engine::Ref<engine::SceneObject> roleHenry;
  engine::Ref<Elevator> elevator;  // the stage's elevator; the cutscene only names it
  float playerTime = 28.0f;
  float henryLeaveElevatorTime = 16.0f;
  float directorSkipDstTime = 0.0f;

  ClipBehaviourOpen12() : CutsceneClipBehaviour(kSteps) {}

  bool IsPlayerTimeUp() const { return _isPlayerTimeUp; }
  bool IsHenryLeft() const { return _isHenryLeft; }

  void OnGraphStart() override;
  void PrepareFrame(const engine::ClipFrame& frame) override;
  void OnGraphStop() override;

 private:
  // The cutscene camera off, Henry in his double's place, the player back in play.
  void HandOver();
  // Henry's animator told to walk.
  void LeaveElevator();

  bool _isPlayerTimeUp = false;
  bool _isHenryLeft = false;
};

class ClipAssetOpen12 final : public CutsceneKindAsset<ClipBehaviourOpen12> {
 public:
  engine::ExposedReference<Npc> henry;
  engine::ExposedReference<engine::SceneObject> roleHenry;
  engine::ExposedReference<Elevator> elevator;
  // The behaviour's defaults: a document that leaves them out keeps them.
  float playerTime = 28.0f;
  float henryLeaveElevatorTime = 16.0f;
  float directorSkipDstTime = 0.0f;

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void BuildOwn(engine::ClipGraphContext& context, ClipBehaviourOpen12& b) const override;
};

class ClipBehaviourBossDead final : public CutsceneClipBehaviour {
 public:
  static constexpr const CutsceneSteps& kSteps = kEndingSteps;
  engine::Ref<engine::SceneObject> elevator;

  ClipBehaviourBossDead() : CutsceneClipBehaviour(kSteps) {}

 protected:
  void StartActions() override;
};

class ClipAssetBossDead final : public CutsceneKindAsset<ClipBehaviourBossDead> {
 public:
  engine::ExposedReference<engine::SceneObject> elevator;

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void BuildOwn(engine::ClipGraphContext& context, ClipBehaviourBossDead& b) const override;
};
