#pragma once
// Components: the behaviour that lives on scene objects and the hooks the frame loop calls.
//
// Includes SceneObject.h (for the look-ups below); Transform.h includes this one. A component
// that reads its transform includes Transform.h.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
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
};

// Gives a copyable component a clone: class Foo : public CopyableComponent<Foo> {...}.
template <class Derived, class Base = Component>
class CopyableComponent : public Base {
 public:
  std::unique_ptr<Component> CloneComponent() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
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
