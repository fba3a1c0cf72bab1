/*
 * Converts between bones and their bone-map names through one table indexed by the enum's value.
 */
#include "engine/animation/HumanBone.h"

namespace engine {

namespace {
// The order must follow the HumanBone values: "Head" is entry 5 because HEAD is 5. Swapping two
// entries still compiles but changes both conversions.
constexpr const char* kNames[kHumanBoneCount] = {
    "Hips",         "Spine",         "Chest",         "UpperChest",    "Neck",
    "Head",         "LeftShoulder",  "LeftUpperArm",  "LeftLowerArm",  "LeftHand",
    "RightShoulder", "RightUpperArm", "RightLowerArm", "RightHand",     "LeftUpperLeg",
    "LeftLowerLeg", "LeftFoot",      "LeftToes",      "RightUpperLeg", "RightLowerLeg",
    "RightFoot",    "RightToes",     "LeftEye",       "RightEye",      "Jaw",
};
}  // namespace

const char* ToString(HumanBone bone) {
  const int i = static_cast<int>(bone);
  // A value outside the table, such as -1 or 25, gives "Unknown", which HumanBoneFromName does not
  // accept back.
  return i >= 0 && i < kHumanBoneCount ? kNames[i] : "Unknown";
}

std::optional<HumanBone> HumanBoneFromName(std::string_view name) {
  for (int i = 0; i < kHumanBoneCount; ++i) {
    if (name == kNames[i]) return static_cast<HumanBone>(i);
  }
  return std::nullopt;
}

}  // namespace engine
