#pragma once
// A pose of the human bones: each bone's local position and rotation, and sets of bones as bits.
#include <array>
#include <cstdint>

#include "engine/animation/HumanBone.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

struct BonePose {
  Vector3 position{0.0f, 0.0f, 0.0f};
  Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

using HumanPose = std::array<BonePose, kHumanBoneCount>;

// One bit per HumanBone value.
using BoneSet = uint32_t;
static_assert(kHumanBoneCount <= 32, "a bone set holds every human bone");
constexpr BoneSet BoneBit(HumanBone bone) { return BoneSet{1} << static_cast<int>(bone); }
constexpr BoneSet kAllBones = kHumanBoneCount == 32 ? ~BoneSet{0} : (BoneSet{1} << kHumanBoneCount) - 1;

// Positions lerped, rotations blended the short way round (normalised linear blend).
BonePose Blend(const BonePose& from, const BonePose& to, float t);

}  // namespace engine
