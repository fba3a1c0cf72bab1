/*
 * Samples keyed position and rotation curves and writes the result to a transform's local pose on
 * each processed frame. CreateBehaviour resolves the target and hands it, with the track, to a
 * behaviour; its ProcessFrame then asks PositionAt and RotationAt for the pose at the frame's
 * local time. Both samplers go through SpanAt, which needs a non-empty list in time order, so they
 * answer for empty lists themselves.
 */
#include "engine/sequence/TransformTrack.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/math/VectorMath.h"

namespace engine {

const char* ToString(KeyInterpolation mode) {
  switch (mode) {
    case KeyInterpolation::STEP: return "STEP";
    case KeyInterpolation::LINEAR: return "LINEAR";
    case KeyInterpolation::EASE_IN_OUT: return "EASE_IN_OUT";
  }
  return "?";
}

namespace {

// The keys on either side of t and how far t lies from the first towards the second.
struct KeySpan {
  const TrackKey* from;
  const TrackKey* to;
  float blend;
};

KeySpan SpanAt(const std::vector<TrackKey>& keys, double t, KeyInterpolation mode) {
  // Finds the first key strictly later than t. With keys at 1, 2 and 5 and t = 2, `next` is the
  // key at 5 and the span starts exactly on the key at 2.
  const auto next = std::upper_bound(keys.begin(), keys.end(), t, [](double time, const TrackKey& k) { return time < k.time; });
  // Outside the keys both ends name the same key, so the blend cannot change the value.
  if (next == keys.begin()) return {&keys.front(), &keys.front(), 0.0f};
  if (next == keys.end()) return {&keys.back(), &keys.back(), 0.0f};
  const TrackKey& from = *(next - 1);
  // Keys are in time order and t lies at or past `from`, before `next`: the span is never zero.
  float s = static_cast<float>((t - from.time) / (next->time - from.time));
  switch (mode) {
    case KeyInterpolation::STEP: s = 0.0f; break;
    case KeyInterpolation::LINEAR: break;
    // Flattens the ends of the blend while keeping its middle: 0.25 becomes 0.0625 * 2.5 =
    // 0.15625, and 0.5 stays 0.5.
    case KeyInterpolation::EASE_IN_OUT: s = s * s * (3.0f - 2.0f * s); break;
  }
  // The pointers lead into the caller's vector, so the span must be used before that list changes.
  return {&from, &*next, s};
}

const char* KeyProblem(const TrackKey& k) { return k.time < 0.0 ? "a key's time cannot be negative" : nullptr; }
double KeyTime(const TrackKey& k) { return k.time; }

}  // namespace

Vector3 TransformTrack::PositionAt(double t) const {
  if (positionKeys.empty()) return Vec3::zero;
  const KeySpan span = SpanAt(positionKeys, t, interpolation);
  return LerpUnclamped(span.from->value, span.to->value, span.blend);
}

Quaternion TransformTrack::RotationAt(double t) const {
  if (rotationKeys.empty()) return QuaternionIdentity();
  const KeySpan span = SpanAt(rotationKeys, t, interpolation);
  // Angles become quaternions before the blend, so the three Euler angles are not interpolated one
  // by one.
  return SlerpUnclamped(Euler(span.from->value), Euler(span.to->value), span.blend);
}

double TransformTrack::End() const {
  // Time order makes the last key the latest of its list. Positions ending at 2 and rotations at 5
  // give 5; no keys at all give 0.
  double end = 0.0;
  if (!positionKeys.empty()) end = std::max(end, positionKeys.back().time);
  if (!rotationKeys.empty()) end = std::max(end, rotationKeys.back().time);
  return end;
}

void TransformTrack::Settle(const TrackProblem& report) {
  // Compared as int because the enum can hold numbers that match none of its names.
  if (static_cast<int>(interpolation) < 0 || static_cast<int>(interpolation) > static_cast<int>(KeyInterpolation::EASE_IN_OUT)) {
    report("interpolation", "is 0 (STEP), 1 (LINEAR) or 2 (EASE_IN_OUT); LINEAR it is");
    interpolation = KeyInterpolation::LINEAR;
  }
  SettleList(positionKeys, "positionKeys", KeyProblem, KeyTime, report);
  SettleList(rotationKeys, "rotationKeys", KeyProblem, KeyTime, report);
}

std::unique_ptr<ClipBehaviour> TransformTrack::CreateBehaviour(ClipGraphContext& context) const {
  SceneObject* object = context.Resolve(target, "target");
  if (object == nullptr) return nullptr;
  // The behaviour keeps a reference to this track, not a copy, so the track must outlive it.
  return std::make_unique<TransformTrackBehaviour>(*this, Ref<Transform>(object->GetTransform()));
}

void TransformTrack::VisitFields(FieldVisitor& v) {
  VisitField(v, "target", target);
  VisitField(v, "interpolation", interpolation);
  VisitField(v, "positionKeys", positionKeys);
  VisitField(v, "rotationKeys", rotationKeys);
}

void TransformTrackBehaviour::ProcessFrame(const ClipFrame& frame) {
  Transform* t = target_.Get();
  if (t == nullptr) return;
  // The test is needed although PositionAt accepts an empty list: its zero would overwrite the
  // object's own position.
  if (!track_.positionKeys.empty()) t->SetLocalPosition(track_.PositionAt(frame.localTime));
  if (!track_.rotationKeys.empty()) t->SetLocalRotation(track_.RotationAt(frame.localTime));
}

}  // namespace engine
