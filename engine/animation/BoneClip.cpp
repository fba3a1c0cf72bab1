/*
 * Stores bone curves in document order and samples them into a pose. The data lives in bones_,
 * while entry_, animated_ and positioned_ form an index over it. Reading the fields fills bones_
 * alone, so Prepare must run before Sample can find those curves; SetBone updates the index
 * itself.
 */
#include "engine/animation/BoneClip.h"

#include <algorithm>
#include <optional>

namespace engine {

void BoneCurves::VisitFields(FieldVisitor& v) {
  VisitField(v, "bone", bone);
  VisitField(v, "position", position);
  VisitField(v, "rotation", rotation);
}

void BoneClip::VisitFields(FieldVisitor& v) {
  VisitField(v, "name", name);
  VisitField(v, "length", length);
  VisitField(v, "bones", bones_);
}

void BoneClip::SetBone(HumanBone bone, AxisCurves position, AxisCurves rotation) {
  const int b = static_cast<int>(bone);
  if (b < 0 || b >= kHumanBoneCount) return;
  // Stored indices are one too high so that 0 can mean no entry: 3 stands for bones_[2].
  BoneCurves* entry = entry_[b] > 0 ? &bones_[entry_[b] - 1] : nullptr;
  if (entry == nullptr) {
    bones_.emplace_back();
    entry = &bones_.back();
    entry->bone = ToString(bone);
    entry_[b] = static_cast<int>(bones_.size());
    animated_ |= BoneBit(bone);
  }
  entry->position = std::move(position);
  entry->rotation = std::move(rotation);
  // The bit is also cleared, since a replacement may have no position keys where the old curves
  // had some.
  positioned_ = entry->position.Empty() ? positioned_ & ~BoneBit(bone) : positioned_ | BoneBit(bone);
}

std::vector<int> BoneClip::Prepare() {
  entry_.fill(0);
  animated_ = 0;
  positioned_ = 0;
  std::vector<int> unusable;
  for (std::size_t i = 0; i < bones_.size(); ++i) {
    const std::optional<HumanBone> bone = HumanBoneFromName(bones_[i].bone);
    // A repeated bone stays in bones_, but no index refers to it, so Sample uses the first entry.
    if (!bone || (animated_ & BoneBit(*bone)) != 0) {
      unusable.push_back(static_cast<int>(i));
      continue;
    }
    entry_[static_cast<int>(*bone)] = static_cast<int>(i) + 1;
    animated_ |= BoneBit(*bone);
    if (!bones_[i].position.Empty()) positioned_ |= BoneBit(*bone);
  }
  return unusable;
}

float BoneClip::Length() const {
  if (length > 0.0f) return length;
  float last = 0.0f;
  for (const BoneCurves& b : bones_) last = std::max({last, b.position.LastKeyTime(), b.rotation.LastKeyTime()});
  return last;
}

BoneSet BoneClip::Sample(float time, const HumanPose& rest, HumanPose& out) const {
  for (int b = 0; b < kHumanBoneCount; ++b) {
    // Bones without an entry are left untouched in `out`, so the caller's values for them remain.
    if (entry_[b] == 0) continue;
    const BoneCurves& c = bones_[entry_[b] - 1];
    BonePose& p = out[b];
    p.position = c.position.Empty() ? rest[b].position : c.position.Evaluate(time, rest[b].position);
    p.rotation = c.rotation.Empty() ? rest[b].rotation : Euler(c.rotation.Evaluate(time, Vector3(0.0f)));
  }
  return animated_;
}

}  // namespace engine
