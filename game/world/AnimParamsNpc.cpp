/*
 * Turns the names of a character's animator parameters into integer ids when the component is
 * created.
 */
#include "game/world/AnimParamsNpc.h"

#include "engine/animation/AnimatorHash.h"

void AnimParamsNpc::OnCreate() {
  using engine::AnimatorHash;
  // The string must match the animator's parameter exactly. The compiler cannot check it: a
  // misspelt name still yields an id, just not the right one, so renaming a parameter means
  // changing it here as well.
  agentStateParamID = AnimatorHash("AgentState");
  movingParamID = AnimatorHash("Moving");
  shootParamID = AnimatorHash("Shoot");
  agentPoseParamID = AnimatorHash("AgentPose");
  coverStatusParamID = AnimatorHash("CoverStatus");
  rndValParamID = AnimatorHash("RndVal");
  injuryParamID = AnimatorHash("Injury");
  deadParamID = AnimatorHash("Dead");
  ladderUpStartParamID = AnimatorHash("LadderUpStart");
  ladderUpEndParamID = AnimatorHash("LadderUpEnd");
  ladderDownStartParamID = AnimatorHash("LadderDownStart");
  ladderDownEndParamID = AnimatorHash("LadderDownEnd");
  jumpStartParamID = AnimatorHash("JumpStart");
  jumpEndParamID = AnimatorHash("JumpEnd");
  fallParamID = AnimatorHash("Fall");
  landParamID = AnimatorHash("Land");
  releaseParamID = AnimatorHash("Release");
  frozenParamID = AnimatorHash("Frozen");
  dodgeParamID = AnimatorHash("Dodge");
  // An id depends on the text alone, so this one equals the player's id for the same name.
  reloadParamID = AnimatorHash("Reload");
  verticalAngleToTargetParamID = AnimatorHash("VerticalAngleToTarget");
  civilianDutyParamID = AnimatorHash("CivilianDuty");
  civilianCombatParamID = AnimatorHash("CivilianCombat");
  waitStartParamID = AnimatorHash("WaitStart");
  waitEndParamID = AnimatorHash("WaitEnd");
  callAlertParamID = AnimatorHash("CallAlert");
  tauntParamID = AnimatorHash("Taunt");
  throwParamID = AnimatorHash("Throw");
}
