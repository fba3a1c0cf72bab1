// Component look-ups of SceneObject; included by Transform.h once both types are complete.
#pragma once

namespace engine {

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
  const Transform& t = *transform_;
  for (int i = 0; i < t.ChildCount(); ++i) {
    t.GetChild(i)->GetSceneObject().ForEachInTree(fn, includeInactive);
  }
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
  for (const Transform* t = transform_; t != nullptr; t = t->Parent()) {
    const SceneObject& o = t->GetSceneObject();
    if (!includeInactive && !o.ActiveInHierarchy()) continue;
    if (T* c = o.GetComponent<T>()) return c;
  }
  return nullptr;
}

template <class T>
void SceneObject::GetComponentsInParent(std::vector<T*>& out, bool includeInactive) const {
  for (const Transform* t = transform_; t != nullptr; t = t->Parent()) {
    const SceneObject& o = t->GetSceneObject();
    if (!includeInactive && !o.ActiveInHierarchy()) continue;
    o.GetComponents<T>(out);
  }
}

}  // namespace engine
