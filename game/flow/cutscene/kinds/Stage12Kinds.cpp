/*
 * Runs the elevator opening straight from the graph callbacks, and the boss's death from the
 * shared start hook. The opening makes its own start calls, then compares clip time with two
 * thresholds every frame; a flag per threshold keeps its action to a single run. The stop callback
 * reads the hand-over flag to finish what the frames did not reach.
 */
#include "game/flow/cutscene/kinds/Stage12Kinds.h"

#include "engine/animation/Animator.h"
#include "game/flow/cutscene/kinds/CutsceneActions.h"
#include "game/world/Elevator.h"
#include "game/world/Npc.h"

void ClipBehaviourOpen12::OnGraphStart() {
  StopBulletTime();
  SetCutsceneCamera(true);
  CutsceneActions::SetShown(CutsceneActions::ObjectOf(henry), false);
  CutsceneActions::SetShown(roleHenry, true);
  BeginCG(directorSkipDstTime);
  QueueDialogs();
}

void ClipBehaviourOpen12::PrepareFrame(const engine::ClipFrame& frame) {
  const double t = frame.localTime;
  SpeakDueLines(t);
  ShowStageNameOnce(t, kSteps.titleTime);
  // A threshold fires on the first frame at or past it, so frames at 27.99 and 28.02 hand over at
  // 28.02 with the default of 28. If a jump passes both thresholds, both actions run in this one
  // frame, Henry being shown before he is told to walk.
  if (!_isPlayerTimeUp && t >= playerTime) HandOver();
  if (!_isHenryLeft && t >= henryLeaveElevatorTime) LeaveElevator();
}

void ClipBehaviourOpen12::OnGraphStop() {
  if (!_isPlayerTimeUp) HandOver();
  // Set whether or not the walk-out ever began.
  if (Npc* h = henry.Get()) h->agentState = AgentState::ESCAPED;
}

void ClipBehaviourOpen12::HandOver() {
  SetCutsceneCamera(false);
  CutsceneActions::SetShown(CutsceneActions::ObjectOf(henry), true);
  CutsceneActions::SetShown(roleHenry, false);
  // Set here, not by the callers, so that OnGraphStop does not call EndCG a second time after a
  // timed hand-over.
  _isPlayerTimeUp = true;
  EndCG();
}

void ClipBehaviourOpen12::LeaveElevator() {
  // Set before the checks, so a missing Henry or animator is given up after one attempt and the
  // error is not logged again every frame.
  _isHenryLeft = true;
  Npc* h = henry.Get();
  if (h == nullptr) return;
  engine::Animator* animator = h->Animator();
  const AnimParamsNpc* params = h->AnimParams();
  if (animator == nullptr || params == nullptr) {
    LogError("Henry (" + h->GetSceneObject().Name() + ") has no animator or no parameter ids; he does not walk out");
    return;
  }
  animator->SetFloat(params->movingParamID, 1.0f);
}

void ClipAssetOpen12::VisitFields(engine::FieldVisitor& v) {
  CutsceneClipAsset::VisitFields(v);
  VisitField(v, "henry", henry);
  VisitField(v, "roleHenry", roleHenry);
  VisitField(v, "elevator", elevator);
  VisitField(v, "playerTime", playerTime);
  VisitField(v, "henryLeaveElevatorTime", henryLeaveElevatorTime);
  VisitField(v, "directorSkipDstTime", directorSkipDstTime);
}

void ClipAssetOpen12::BuildOwn(engine::ClipGraphContext& context, ClipBehaviourOpen12& b) const {
  b.henry = context.Resolve(henry, "henry");
  b.roleHenry = context.Resolve(roleHenry, "roleHenry");
  b.elevator = context.Resolve(elevator, "elevator");
  // The times are plain numbers and are copied as they are; only scene references go through
  // Resolve.
  b.playerTime = playerTime;
  b.henryLeaveElevatorTime = henryLeaveElevatorTime;
  b.directorSkipDstTime = directorSkipDstTime;
}

void ClipBehaviourBossDead::StartActions() { CutsceneActions::SetShown(elevator, false); }

void ClipAssetBossDead::VisitFields(engine::FieldVisitor& v) {
  CutsceneClipAsset::VisitFields(v);
  VisitField(v, "elevator", elevator);
}

void ClipAssetBossDead::BuildOwn(engine::ClipGraphContext& context, ClipBehaviourBossDead& b) const {
  b.elevator = context.Resolve(elevator, "elevator");
}
