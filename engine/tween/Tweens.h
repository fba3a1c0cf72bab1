#pragma once
// Starting tweens: the value tweens of transforms, values by getter and setter, text typing, and
// sequences. Each returns the handle of a tween that runs from the next frame in the current
// world (an empty handle without a world). Defaults: ease OUT_QUAD, one loop, scaled time.
#include <functional>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class Object;
class Transform;

class Tweens {
 public:
  // A value by getter and setter; `target`, when given, is the object whose destruction ends it.
  static TweenHandle To(std::function<float()> get, std::function<void(const float&)> set, float end, float duration,
                        const Object* target = nullptr);
  static TweenHandle To(std::function<Vector2()> get, std::function<void(const Vector2&)> set, const Vector2& end,
                        float duration, const Object* target = nullptr);
  static TweenHandle To(std::function<Vector3()> get, std::function<void(const Vector3&)> set, const Vector3& end,
                        float duration, const Object* target = nullptr);
  static TweenHandle To(std::function<Color()> get, std::function<void(const Color&)> set, const Color& end,
                        float duration, const Object* target = nullptr);
  static TweenHandle To(std::function<Quaternion()> get, std::function<void(const Quaternion&)> set,
                        const Quaternion& end, float duration, const Object* target = nullptr);

  // Transforms: world and local position, local scale, world and local rotation (the shortest way
  // to the rotation of the given Euler angles).
  static TweenHandle Move(Transform& transform, const Vector3& end, float duration);
  static TweenHandle LocalMove(Transform& transform, const Vector3& end, float duration);
  static TweenHandle Scale(Transform& transform, const Vector3& end, float duration);
  static TweenHandle Scale(Transform& transform, float end, float duration);
  static TweenHandle Rotate(Transform& transform, const Vector3& endEuler, float duration);
  static TweenHandle LocalRotate(Transform& transform, const Vector3& endEuler, float duration);

  // Types `text` through `set` from empty to complete, characters being code points; with
  // `richText` tags appear whole. Linear unless eased otherwise.
  static TweenHandle Type(std::function<void(const std::string&)> set, std::string text, float duration,
                          bool richText = true, const Object* target = nullptr);

  static SequenceHandle Sequence();

  // Kills the tweens aimed at `target` (completing them first when asked); how many.
  static int Kill(const Object& target, bool complete = false);
  static void KillAll(bool complete = false);
};

}  // namespace engine
