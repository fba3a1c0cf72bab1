#pragma once
// Components: the behaviour that lives on scene objects and the hooks the frame loop calls.
//
// Includes SceneObject.h (for the look-ups below); Transform.h includes this one. A component
// that reads its transform includes Transform.h.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

namespace engine {

class Collider;
class SceneObject;
class Transform;
class World;

class Component : public Object, public Reflected {
 public:
  Component() = default;
  ~Component() override = default;

  SceneObject& GetSceneObject() const { return *object_; }
  Transform& GetTransform() const;
  World& GetWorld() const;

  bool Enabled() const { return enabled_; }
  // Runs OnEnable or OnDisable at once when the object is active in the hierarchy.
  void SetEnabled(bool enabled);
  // Enabled and its object active in the hierarchy: the hooks run only then.
  bool IsActiveAndEnabled() const;

  // Look-ups, forwarded to the object (see SceneObject).
  template <class T> T* GetComponent() const;
  template <class T> T* GetComponentInParent(bool includeInactive = false) const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  const std::string& Name() const;
  const std::string& Tag() const;
  bool CompareTag(std::string_view tag) const;

  // ---- Step-wise routines: the first step runs inside the call --------------------------
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();
  // By name: StopRoutine(name) stops every routine this component started under that name.
  RoutineHandle StartRoutine(std::string_view name, Routine routine);
  void StopRoutine(std::string_view name);
  bool IsRoutineRunning(std::string_view name) const;

  // ---- Delayed one-off calls by name, in scaled time --------------------------------------
  void InvokeLater(std::string_view name, float delay, std::function<void()> fn);
  void CancelInvoke(std::string_view name);
  void CancelInvoke();
  bool IsInvoking(std::string_view name) const;
  bool IsInvoking() const;

  // A copy for a cloned object, or null when this type cannot be copied (the world's fallback
  // cloner is asked then). The copy has no owner yet.
  virtual std::unique_ptr<Component> CloneComponent() const { return nullptr; }

  // The per-frame hooks, as bits: the frame loop calls a component's hook only when its type may
  // override it.
  enum HookBit : uint8_t { kFixedStepHook = 1, kFrameHook = 2, kLateFrameHook = 4, kGuiHook = 8, kAllHooks = 15 };
  static constexpr int kHookKinds = 4;
  // The hooks `type` overrides (see CopyableComponent); a type that does not say, or a subclass
  // of the type that said, gets every hook called.
  virtual uint8_t OverriddenHooks(const std::type_info*& type) const {
    type = nullptr;
    return kAllHooks;
  }

  // ---- Hooks --------------------------------------------------------------------------
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnFirstFrame() {}
  virtual void OnFrame() {}
  virtual void OnLateFrame() {}
  virtual void OnFixedStep() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnGui() {}

 protected:
  // Copies designer state only: a clone is a new component with no owner.
  Component(const Component& other) : Object(other), Reflected(other), enabled_(other.enabled_) {}

 private:
  friend class SceneObject;
  friend class World;

  SceneObject* object_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;         // OnCreate has run
  bool started_ = false;         // OnFirstFrame has run
  bool pendingDestroy_ = false;  // destroyed, waiting for the frame's end
  bool enabledNotified_ = false; // OnEnable ran and OnDisable has not
  int frameCreated_ = 0;
  int worldSlot_ = -1;           // position in the world's component list
  int hookSlots_[kHookKinds] = {-1, -1, -1, -1};  // positions in the world's hook lists
};

namespace detail {
// True when T's hook is Component's own (T overrides nothing); false when T or a base between
// overrides it, or declares it out of reach, so that such a hook is never skipped.
template <class T>
constexpr bool KeepsFixedStep = requires { requires std::is_same_v<decltype(&T::OnFixedStep), void (Component::*)()>; };
template <class T>
constexpr bool KeepsFrame = requires { requires std::is_same_v<decltype(&T::OnFrame), void (Component::*)()>; };
template <class T>
constexpr bool KeepsLateFrame = requires { requires std::is_same_v<decltype(&T::OnLateFrame), void (Component::*)()>; };
template <class T>
constexpr bool KeepsGui = requires { requires std::is_same_v<decltype(&T::OnGui), void (Component::*)()>; };

template <class T>
constexpr uint8_t HooksOf() {
  return static_cast<uint8_t>((KeepsFixedStep<T> ? 0 : Component::kFixedStepHook) | (KeepsFrame<T> ? 0 : Component::kFrameHook) |
                              (KeepsLateFrame<T> ? 0 : Component::kLateFrameHook) | (KeepsGui<T> ? 0 : Component::kGuiHook));
}
}  // namespace detail

// Gives a copyable component a clone: class Foo : public CopyableComponent<Foo> {...}.
// It also tells the frame loop which per-frame hooks Derived overrides.
template <class Derived, class Base = Component>
class CopyableComponent : public Base {
 public:
  std::unique_ptr<Component> CloneComponent() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
  uint8_t OverriddenHooks(const std::type_info*& type) const override {
    type = &typeid(Derived);
    return detail::HooksOf<Derived>();
  }
};

template <class T> T* Component::GetComponent() const { return object_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInParent(bool includeInactive) const {
  return object_->GetComponentInParent<T>(includeInactive);
}
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
  return object_->GetComponentInChildren<T>(includeInactive);
}
}  // namespace engine
