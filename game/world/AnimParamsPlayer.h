#pragma once
// The animator parameter ids of the player: the firing state on the first-person rig, and the
// parameters of the third-person model shown in bullet time.
#include "game/world/AnimParams.h"

class AnimParamsPlayer final : public engine::CopyableComponent<AnimParamsPlayer, AnimParams> {
 public:
  int fireParamID = 0;
  int reloadParamID = 0;
  int agentPoseParamID = 0;
  int shootParamID = 0;
  int verticalAngleToTargetParamID = 0;

  void OnCreate() override;
};
