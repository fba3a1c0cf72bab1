#pragma once
// A value over time from keyframes joined by cubic Hermite segments.
#include <optional>
#include <vector>

namespace engine {

// Tangents are slopes (value per unit of time); an infinite tangent holds the left key's value
// until the next key.
struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;
};

// How time outside the first and last key is mapped back onto the keys.
enum class CurveWrapMode : int {
  Clamp = 0,     // hold the end value
  Loop = 1,      // start over from the first key
  PingPong = 2,  // run back and forth
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Sorted by time; of keys with equal times the first is kept.
  explicit AnimationCurve(std::vector<Keyframe> keys);

  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  // Flat tangents at both ends: eases out of the start and into the end.
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve Constant(float timeStart, float timeEnd, float value);

  // 0 for an empty curve, the value of a single key everywhere.
  float Evaluate(float time) const;

  // Inserts in time order and returns the new key's index; none when a key already has that time.
  std::optional<int> AddKey(const Keyframe& key);
  std::optional<int> AddKey(float time, float value);
  // Out-of-range indices are ignored.
  void RemoveKey(int index);
  void SetKeys(std::vector<Keyframe> keys);
  const std::vector<Keyframe>& Keys() const { return keys_; }
  int Length() const { return static_cast<int>(keys_.size()); }

  CurveWrapMode preWrapMode = CurveWrapMode::Clamp;
  CurveWrapMode postWrapMode = CurveWrapMode::Clamp;

 private:
  float WrapTime(float time) const;

  std::vector<Keyframe> keys_;
};

}  // namespace engine
