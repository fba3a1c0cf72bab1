#pragma once
// Bones of a human skeleton that a character's bone map can name. The values are stored in
// documents, so they are fixed.
#include <optional>
#include <string_view>

namespace engine {

enum class HumanBone : int {
  HIPS = 0,
  SPINE = 1,
  CHEST = 2,
  UPPER_CHEST = 3,
  NECK = 4,
  HEAD = 5,
  LEFT_SHOULDER = 6,
  LEFT_UPPER_ARM = 7,
  LEFT_LOWER_ARM = 8,
  LEFT_HAND = 9,
  RIGHT_SHOULDER = 10,
  RIGHT_UPPER_ARM = 11,
  RIGHT_LOWER_ARM = 12,
  RIGHT_HAND = 13,
  LEFT_UPPER_LEG = 14,
  LEFT_LOWER_LEG = 15,
  LEFT_FOOT = 16,
  LEFT_TOES = 17,
  RIGHT_UPPER_LEG = 18,
  RIGHT_LOWER_LEG = 19,
  RIGHT_FOOT = 20,
  RIGHT_TOES = 21,
  LEFT_EYE = 22,
  RIGHT_EYE = 23,
  JAW = 24,
};

constexpr int kHumanBoneCount = 25;

// The bone's name as bone maps write it: "Hips", "LeftFoot", "UpperChest", ...
const char* ToString(HumanBone bone);
// The bone of a bone-map name (exact, case-sensitive); none for an unknown name.
std::optional<HumanBone> HumanBoneFromName(std::string_view name);

}  // namespace engine
