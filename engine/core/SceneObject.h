#pragma once
// Scene objects: a name, tag, layer, active flag, a transform and the components they own.
//
// This header stands below Component.h and Transform.h: it names both only by declaration, so
// code that reads an object's transform includes Transform.h (which brings the other two).
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class Component;
class Scene;
class Transform;
class World;

enum class HideFlags : int { NONE = 0, HIDE_IN_HIERARCHY = 1, NOT_EDITABLE = 8, DONT_SAVE = 52, HIDE_AND_DONT_SAVE = 61 };

class SceneObject final : public Object {
 public:
  ~SceneObject() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int Layer() const { return layer_; }
  void SetLayer(int layer);
  HideFlags GetHideFlags() const { return hideFlags_; }
  void SetHideFlags(HideFlags flags) { hideFlags_ = flags; }

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  // Runs the enable or disable hooks of every component whose activity changes, and stops the
  // routines of the components that go inactive.
  void SetActive(bool active);

  Transform& GetTransform() const { return *transform_; }
  World& GetWorld() const { return *world_; }
  Scene* GetScene() const;
  bool KeptAcrossSceneLoads() const;
  // False once destroyed, even while the memory waits for the frame's end.
  bool IsDestroyed() const { return pendingDestroy_ || !IsAlive(); }

  // ---- Components ----------------------------------------------------------------------
  // Adds a component; its OnCreate (and OnEnable) run at once when the object is active.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    AttachComponent(std::move(c));
    return ref;
  }
  Component& AttachComponent(std::unique_ptr<Component> component);

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  template <class T> T* GetComponent() const;
  template <class T> void GetComponents(std::vector<T*>& out) const;
  // Self first, then ancestors.
  template <class T> T* GetComponentInParent(bool includeInactive = false) const;
  // Self first, then descendants depth-first in sibling order.
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
  template <class T> void GetComponentsInParent(std::vector<T*>& out, bool includeInactive = false) const;

 private:
  friend class World;
  friend class Transform;
  friend class Scene;
  SceneObject(World& world, std::string name);

  void RefreshActiveInHierarchy(bool parentActive);
  void RunCreateHooks();
  template <class Fn> void ForEachInTree(Fn&& fn, bool includeInactive) const;
  // The hierarchy as objects, for the look-ups below (out of line: Transform is incomplete here).
  const SceneObject* ParentObject() const;
  int ChildObjectCount() const;
  const SceneObject& ChildObject(int index) const;

  World* world_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  HideFlags hideFlags_ = HideFlags::NONE;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool pendingDestroy_ = false;
  bool asleep_ = false;  // built by a document builder; hooks wait for World::Awaken
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
};

// ---- Component look-ups (T is a component type, so Component is complete where they are used) ----

template <class T>
T* SceneObject::GetComponent() const {
  for (const auto& c : components_) {
    if (auto* t = dynamic_cast<T*>(c.get())) {
      if (t->Object::IsAlive()) return t;
    }
  }
  return nullptr;
}

template <class T>
void SceneObject::GetComponents(std::vector<T*>& out) const {
  for (const auto& c : components_) {
    if (auto* t = dynamic_cast<T*>(c.get())) {
      if (t->Object::IsAlive()) out.push_back(t);
    }
  }
}

template <class Fn>
void SceneObject::ForEachInTree(Fn&& fn, bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return;
  if (!fn(*this)) return;
  for (int i = 0; i < ChildObjectCount(); ++i) ChildObject(i).ForEachInTree(fn, includeInactive);
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
  T* found = nullptr;
  ForEachInTree(
      [&](const SceneObject& o) {
        if (found) return false;
        found = o.GetComponent<T>();
        return found == nullptr;
      },
      includeInactive);
  return found;
}

template <class T>
void SceneObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  ForEachInTree(
      [&](const SceneObject& o) {
        o.GetComponents<T>(out);
        return true;
      },
      includeInactive);
}

template <class T>
T* SceneObject::GetComponentInParent(bool includeInactive) const {
  for (const SceneObject* o = this; o != nullptr; o = o->ParentObject()) {
    if (!includeInactive && !o->ActiveInHierarchy()) continue;
    if (T* c = o->GetComponent<T>()) return c;
  }
  return nullptr;
}

template <class T>
void SceneObject::GetComponentsInParent(std::vector<T*>& out, bool includeInactive) const {
  for (const SceneObject* o = this; o != nullptr; o = o->ParentObject()) {
    if (!includeInactive && !o->ActiveInHierarchy()) continue;
    o->GetComponents<T>(out);
  }
}

}  // namespace engine
