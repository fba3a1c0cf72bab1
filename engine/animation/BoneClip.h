#pragma once
// A clip of bone curves, the motion an animator state plays on its character's human bones (see
// Animator.h). Curves are keyed by human bone, not by object path, so one clip poses every body
// whose bone map names those bones.
//
// In documents (read by BoneClipReader.h):
//   {"name": "Walk", "length": 1.0,
//    "bones": [{"bone": "LeftUpperLeg", "position": {"x", "y", "z"}, "rotation": {"x", "y", "z"}}]}
// each axis an animation curve (JsonFields.h). Rotations are local Euler angles in degrees, as
// Euler() applies them; positions are local positions. An unkeyed axis of a rotation is 0, of a
// position the rest pose's value; a bone without rotation (or position) keys keeps its rest
// rotation (or position).
#include <array>
#include <string>
#include <vector>

#include "engine/animation/AxisCurves.h"
#include "engine/animation/HumanPose.h"
#include "engine/core/FieldVisitor.h"

namespace engine {

struct BoneCurves : Reflected {
  std::string bone;  // a HumanBone name: "Hips", "LeftUpperArm", ...
  AxisCurves position;
  AxisCurves rotation;
  void VisitFields(FieldVisitor& v) override;
};

class BoneClip : public Reflected {
 public:
  std::string name;
  float length = 0.0f;  // seconds; 0 takes the time of the last key

  // Adds or replaces the curves of a bone.
  void SetBone(HumanBone bone, AxisCurves position, AxisCurves rotation);
  // The curves as documents list them.
  const std::vector<BoneCurves>& Bones() const { return bones_; }
  // Looks the entries' bones up by name once the fields were read, the first entry of a bone
  // winning; returns the indices of the entries it cannot use (unknown or repeated bones).
  std::vector<int> Prepare();

  // `length`, or the last key's time when it is 0.
  float Length() const;
  // The bones the clip moves, and those of them whose position it keys.
  BoneSet AnimatedBones() const { return animated_; }
  BoneSet PositionedBones() const { return positioned_; }
  // The clip at `time` seconds (clamped to the keys by the curves) for each bone it moves, written
  // into `out`; what has no keys comes from `rest`. Returns the bones written.
  BoneSet Sample(float time, const HumanPose& rest, HumanPose& out) const;

  void VisitFields(FieldVisitor& v) override;

 private:
  std::vector<BoneCurves> bones_;
  std::array<int, kHumanBoneCount> entry_{};  // index into bones_ + 1; 0 for none
  BoneSet animated_ = 0;
  BoneSet positioned_ = 0;
};

}  // namespace engine
