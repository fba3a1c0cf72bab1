/*
 * Builds tweens and hands them to the system of the current world, which then owns and steps them.
 * The To overloads and the transform helpers end in the Start template, which wraps a getter and a
 * setter in a ValueTween; Type and Sequence add their own kinds of tween directly. Without a
 * current world the result is an empty handle and nothing is started.
 */
#include "engine/tween/Tweens.h"

#include <memory>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/tween/TextTypingTween.h"
#include "engine/tween/TweenSequence.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/ValueTween.h"

namespace engine {
namespace {

// The target ties the tween to an object: the system drops the tween once the target is lost, and
// Kill finds tweens by it. With an empty getter or setter nothing is made.
template <class T>
TweenHandle Start(std::function<T()> get, std::function<void(const T&)> set, const T& end, float duration,
                  const Object* target) {
  TweenSystem* system = TweenSystem::Current();
  if (system == nullptr || !get || !set) return {};
  auto tween = std::make_unique<ValueTween<T>>(std::move(get), std::move(set), end, duration);
  tween->SetTarget(target);
  return system->Add(std::move(tween));
}

// Accessors of a transform through a handle, harmless once it is gone.
template <class T, class Read, class Write>
TweenHandle OnTransform(Transform& transform, const T& end, float duration, Read read, Write write) {
  // The lambdas outlive this call, so they hold a Ref and look the transform up on each use; a
  // plain reference would dangle once the transform is destroyed.
  const Ref<Transform> ref(transform);
  return Start<T>(
      [ref, read]() -> T {
        Transform* t = ref.Get();
        return t != nullptr ? read(*t) : T{};
      },
      [ref, write](const T& v) {
        if (Transform* t = ref.Get()) write(*t, v);
      },
      end, duration, &transform);
}

}  // namespace

TweenHandle Tweens::To(std::function<float()> get, std::function<void(const float&)> set, float end, float duration,
                       const Object* target) {
  return Start<float>(std::move(get), std::move(set), end, duration, target);
}
TweenHandle Tweens::To(std::function<Vector2()> get, std::function<void(const Vector2&)> set, const Vector2& end,
                       float duration, const Object* target) {
  return Start<Vector2>(std::move(get), std::move(set), end, duration, target);
}
TweenHandle Tweens::To(std::function<Vector3()> get, std::function<void(const Vector3&)> set, const Vector3& end,
                       float duration, const Object* target) {
  return Start<Vector3>(std::move(get), std::move(set), end, duration, target);
}
TweenHandle Tweens::To(std::function<Color()> get, std::function<void(const Color&)> set, const Color& end,
                       float duration, const Object* target) {
  return Start<Color>(std::move(get), std::move(set), end, duration, target);
}
TweenHandle Tweens::To(std::function<Quaternion()> get, std::function<void(const Quaternion&)> set,
                       const Quaternion& end, float duration, const Object* target) {
  return Start<Quaternion>(std::move(get), std::move(set), end, duration, target);
}

TweenHandle Tweens::Move(Transform& transform, const Vector3& end, float duration) {
  return OnTransform<Vector3>(
      transform, end, duration, [](Transform& t) { return t.Position(); },
      [](Transform& t, const Vector3& v) { t.SetPosition(v); });
}
// Works in the parent's space, so the path follows a moving parent, while Move writes world
// positions at each step.
TweenHandle Tweens::LocalMove(Transform& transform, const Vector3& end, float duration) {
  return OnTransform<Vector3>(
      transform, end, duration, [](Transform& t) { return t.LocalPosition(); },
      [](Transform& t, const Vector3& v) { t.SetLocalPosition(v); });
}
TweenHandle Tweens::Scale(Transform& transform, const Vector3& end, float duration) {
  return OnTransform<Vector3>(
      transform, end, duration, [](Transform& t) { return t.LocalScale(); },
      [](Transform& t, const Vector3& v) { t.SetLocalScale(v); });
}
// One factor for all three axes: 2 becomes (2, 2, 2).
TweenHandle Tweens::Scale(Transform& transform, float end, float duration) {
  return Scale(transform, Vector3(end, end, end), duration);
}
// The Euler angles become a quaternion once, here, so a full turn is the same rotation as none and
// gives no visible spin. The setter normalizes because a blend of two rotations need not have unit
// length.
TweenHandle Tweens::Rotate(Transform& transform, const Vector3& endEuler, float duration) {
  return OnTransform<Quaternion>(
      transform, Euler(endEuler), duration, [](Transform& t) { return t.Rotation(); },
      [](Transform& t, const Quaternion& q) { t.SetRotation(Normalized(q)); });
}
TweenHandle Tweens::LocalRotate(Transform& transform, const Vector3& endEuler, float duration) {
  return OnTransform<Quaternion>(
      transform, Euler(endEuler), duration, [](Transform& t) { return t.LocalRotation(); },
      [](Transform& t, const Quaternion& q) { t.SetLocalRotation(Normalized(q)); });
}

// Takes no getter because typing starts from empty. Linear ease makes the characters appear at an
// even pace; a later SetEase on the handle replaces it.
TweenHandle Tweens::Type(std::function<void(const std::string&)> set, std::string text, float duration, bool richText,
                         const Object* target) {
  TweenSystem* system = TweenSystem::Current();
  if (system == nullptr || !set) return {};
  auto tween = std::make_unique<TextTypingTween>(std::move(set), std::move(text), richText, duration);
  tween->SetEase(Ease::LINEAR);
  tween->SetTarget(target);
  return system->Add(std::move(tween));
}

// Registered while still empty, with length 0; entries have to be added before it starts, because
// a started sequence refuses them.
SequenceHandle Tweens::Sequence() {
  TweenSystem* system = TweenSystem::Current();
  if (system == nullptr) return {};
  return SequenceHandle(system->Add(std::make_unique<TweenSequence>()));
}

// The transform helpers record the Transform itself as target, so passing that transform here
// matches their tweens.
int Tweens::Kill(const Object& target, bool complete) {
  TweenSystem* system = TweenSystem::Current();
  return system != nullptr ? system->KillTweensOf(target, complete) : 0;
}

void Tweens::KillAll(bool complete) {
  if (TweenSystem* system = TweenSystem::Current()) system->KillAll(complete);
}

}  // namespace engine
