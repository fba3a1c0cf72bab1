/*
 * Evaluates a curve through keyframes and edits its key list. SetKeys and AddKey keep the keys
 * sorted with no two at the same time, and Evaluate relies on both for its binary search and for
 * dividing by a segment's length. Evaluate first maps the time into the range of the keys with
 * WrapTime, then blends the two keys around it.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/math/ScalarMath.h"

namespace engine {
namespace {
bool EarlierKey(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

float HermiteSegment(const Keyframe& k0, const Keyframe& k1, float time) {
  const float dt = k1.time - k0.time;
  // Tangents are per unit of time; the Hermite basis wants them per segment.
  const float m0 = k0.outTangent * dt;
  const float m1 = k1.inTangent * dt;
  // An infinite tangent marks a step: the left value holds until time reaches the next key.
  if (!std::isfinite(m0) || !std::isfinite(m1)) return k0.value;
  // s runs from 0 at k0 to 1 at k1. dt is not zero because key times are distinct. With flat
  // tangents, values 0 and 10 and s = 0.5, both value weights are 0.5 and the result is 5.
  const float s = (time - k0.time) / dt;
  const float s2 = s * s;
  const float s3 = s2 * s;
  return (2.0f * s3 - 3.0f * s2 + 1.0f) * k0.value + (s3 - 2.0f * s2 + s) * m0 +
         (-2.0f * s3 + 3.0f * s2) * k1.value + (s3 - s2) * m1;
}
}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  // A ramp of no duration is already at its end.
  if (timeStart == timeEnd) return AnimationCurve({Keyframe{timeStart, valueEnd, 0.0f, 0.0f}});
  // Swapped ends give the same slope, as both differences change sign, and SetKeys puts the keys
  // in order.
  const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
  return AnimationCurve({Keyframe{timeStart, valueStart, slope, slope}, Keyframe{timeEnd, valueEnd, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  if (timeStart == timeEnd) return AnimationCurve({Keyframe{timeStart, valueEnd, 0.0f, 0.0f}});
  return AnimationCurve({Keyframe{timeStart, valueStart, 0.0f, 0.0f}, Keyframe{timeEnd, valueEnd, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
  return AnimationCurve({Keyframe{timeStart, value, 0.0f, 0.0f}, Keyframe{timeEnd, value, 0.0f, 0.0f}});
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
  // The sort must be stable: std::unique keeps the first of each run, which is then the key given
  // first.
  std::stable_sort(keys.begin(), keys.end(), EarlierKey);
  keys.erase(std::unique(keys.begin(), keys.end(),
                         [](const Keyframe& a, const Keyframe& b) { return a.time == b.time; }),
             keys.end());
  keys_ = std::move(keys);
}

std::optional<int> AnimationCurve::AddKey(const Keyframe& key) {
  const auto at = std::lower_bound(keys_.begin(), keys_.end(), key, EarlierKey);
  if (at != keys_.end() && at->time == key.time) return std::nullopt;
  // Insert first: it may reallocate, so begin() must be read after it.
  const auto inserted = keys_.insert(at, key);
  return static_cast<int>(inserted - keys_.begin());
}

std::optional<int> AnimationCurve::AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0.0f, 0.0f}); }

void AnimationCurve::RemoveKey(int index) {
  if (index < 0 || index >= Length()) return;
  keys_.erase(keys_.begin() + index);
}

// Needs at least one key; Evaluate calls it only with two or more.
float AnimationCurve::WrapTime(float time) const {
  const float first = keys_.front().time;
  const float last = keys_.back().time;
  const float length = last - first;
  // The last key's time is returned unchanged, so a looping curve still gives its last value
  // there.
  if (time >= first && time <= last) return time;
  const CurveWrapMode mode = time < first ? preWrapMode : postWrapMode;
  switch (mode) {
    case CurveWrapMode::Loop:
      // The wrap works on the offset from the first key: with keys from 1 to 3, time 3.5 passes
      // offset 2.5 and length 2.
      return first + Repeat(time - first, length);
    case CurveWrapMode::PingPong:
      return first + PingPong(time - first, length);
    case CurveWrapMode::Clamp:
      break;
  }
  return Clamp(time, first, last);
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  if (keys_.size() == 1) return keys_.front().value;
  // NaN compares false with every key, so it is replaced before the search.
  if (std::isnan(time)) time = keys_.front().time;
  time = WrapTime(time);
  // The segment [k0, k1) holding time; the last key's own time gives its value.
  const auto next = std::upper_bound(keys_.begin(), keys_.end(), Keyframe{time, 0.0f, 0.0f, 0.0f}, EarlierKey);
  if (next == keys_.end()) return keys_.back().value;
  // Also keeps next - 1 below from stepping before the first key.
  if (next == keys_.begin()) return keys_.front().value;
  return HermiteSegment(*(next - 1), *next, time);
}

}  // namespace engine
