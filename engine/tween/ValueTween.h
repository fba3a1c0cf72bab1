#pragma once
// A tween of one value read and written through a getter and a setter.
#include <functional>
#include <optional>
#include <utility>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"

namespace engine {

// How each kind of value blends (past the ends too, for overshooting eases) and adds up.
inline float TweenBlend(float a, float b, float t) { return a + (b - a) * t; }
inline Vector2 TweenBlend(const Vector2& a, const Vector2& b, float t) { return a + (b - a) * t; }
inline Vector3 TweenBlend(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
inline Vector4 TweenBlend(const Vector4& a, const Vector4& b, float t) { return a + (b - a) * t; }
inline Color TweenBlend(const Color& a, const Color& b, float t) { return LerpUnclamped(a, b, t); }
inline Quaternion TweenBlend(const Quaternion& a, const Quaternion& b, float t) { return SlerpUnclamped(a, b, t); }

template <class T>
T TweenAdd(const T& a, const T& b) {
  return a + b;
}
inline Quaternion TweenAdd(const Quaternion& a, const Quaternion& b) { return a * b; }

template <class T>
class ValueTween final : public Tween {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(const T&)>;

  ValueTween(Getter getter, Setter setter, const T& end, float duration)
      : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

  // The end is taken relative to the start value.
  void SetRelative(bool relative) override {
    if (!Started()) relative_ = relative;
  }
  // Runs from `from` (the given end when none) to the value the target has now, which is set to
  // the start at once.
  void MakeFrom() override { FromValue(std::nullopt); }
  void FromValue(std::optional<T> from) {
    if (Started() || captured_) return;
    const T now = getter_();
    const T given = from.value_or(end_);
    start_ = relative_ ? TweenAdd(now, given) : given;
    end_ = now;
    captured_ = true;
    if (!TargetLost()) setter_(start_);
  }

  const T& StartValue() const { return start_; }
  const T& EndValue() const { return end_; }

 protected:
  void OnFirstStart() override {
    if (captured_) return;
    captured_ = true;
    start_ = getter_();
    if (relative_) end_ = TweenAdd(start_, end_);
  }
  void MoveHead(float, float to, bool) override {
    if (TargetLost() || !setter_) return;
    setter_(TweenBlend(start_, end_, Progress(to)));
  }

 private:
  Getter getter_;
  Setter setter_;
  T start_{};
  T end_;
  bool relative_ = false;
  bool captured_ = false;
};

}  // namespace engine
