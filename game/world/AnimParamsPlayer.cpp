/*
 * Hashes the player's animator parameter names into ids on creation; before that they are all 0.
 */
#include "game/world/AnimParamsPlayer.h"

#include "engine/animation/AnimatorHash.h"

void AnimParamsPlayer::OnCreate() {
  using engine::AnimatorHash;
  fireParamID = AnimatorHash("Fire");
  reloadParamID = AnimatorHash("Reload");
  agentPoseParamID = AnimatorHash("AgentPose");
  shootParamID = AnimatorHash("Shoot");
  verticalAngleToTargetParamID = AnimatorHash("VerticalAngleToTarget");
}
