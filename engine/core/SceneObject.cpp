/*
 * Builds a scene object around its transform and keeps its components' hooks in step with its
 * activity. SetActive changes the object's own flag; RefreshActiveInHierarchy combines it with the
 * parent's state, runs the hooks and carries the result down the tree. AttachComponent runs the
 * create step at once only on an awake, active object; an inactive one gets it at a later refresh.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

SceneObject::SceneObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {
  auto t = std::make_unique<Transform>();
  transform_ = t.get();
  t->object_ = this;
  t->created_ = true;
  components_.push_back(std::move(t));
}

SceneObject::~SceneObject() {
  // Children go first (they live in the transform), then the other components in reverse order.
  for (std::size_t i = components_.size(); i-- > 1;) components_[i].reset();
  // The transform, placed at index 0 by the constructor, goes last, so the other components'
  // destructors run while it still exists.
  components_.clear();
}

void SceneObject::SetLayer(int layer) {
  if (layer < 0 || layer >= 32) {
    Log::Error("layer " + std::to_string(layer) + " is outside 0..31", this);
    return;
  }
  layer_ = layer;
}

Scene* SceneObject::GetScene() const {
  const Transform& root = const_cast<Transform&>(*transform_).Root();
  Scene* found = nullptr;
  for (int i = 0; i < world_->SceneCount(); ++i) {
    Scene* s = world_->GetScene(i);
    for (int r = 0; r < s->RootCount(); ++r) {
      if (s->GetRoot(r) == &root.GetSceneObject()) found = s;
    }
  }
  if (found == nullptr) {
    Scene& p = world_->PersistentScene();
    for (int r = 0; r < p.RootCount(); ++r) {
      if (p.GetRoot(r) == &root.GetSceneObject()) found = &p;
    }
  }
  // Null when the root object is in no scene's root list.
  return found;
}

const SceneObject* SceneObject::ParentObject() const {
  const Transform* parent = transform_->Parent();
  return parent != nullptr ? &parent->GetSceneObject() : nullptr;
}

int SceneObject::ChildObjectCount() const { return transform_->ChildCount(); }

// Precondition: index lies in 0..ChildObjectCount()-1.
const SceneObject& SceneObject::ChildObject(int index) const { return *transform_->children_[index]; }

bool SceneObject::KeptAcrossSceneLoads() const {
  const Scene* s = GetScene();
  return s != nullptr && s->IsPersistent();
}

Component& SceneObject::AttachComponent(std::unique_ptr<Component> component) {
  Component& c = *component;
  // Set before the world receives the component, so its create step can already reach the object.
  c.object_ = this;
  components_.push_back(std::move(component));
  world_->RegisterComponent(c);
  if (!asleep_ && activeInHierarchy_) world_->RunComponentCreate(c);
  return c;
}

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  const Transform* parent = transform_->Parent();
  // Under an inactive parent, SetActive(true) changes only activeSelf_: the hierarchy flag stays
  // false and no hooks run.
  RefreshActiveInHierarchy(parent == nullptr || parent->GetSceneObject().ActiveInHierarchy());
}

void SceneObject::RefreshActiveInHierarchy(bool parentActive) {
  const bool now = parentActive && activeSelf_;
  const bool changed = now != activeInHierarchy_;
  activeInHierarchy_ = now;
  if (changed && !asleep_ && !pendingDestroy_) {
    if (now) {
      // Components that never ran OnCreate (their object was inactive) get it now.
      for (std::size_t i = 0; i < components_.size(); ++i) world_->RunComponentCreate(*components_[i]);
    } else {
      // Walks by index and reads size() anew, because a hook may add a component and reallocate
      // the vector.
      for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (c.enabledNotified_) {
          // Cleared before the call, so a nested refresh from OnDisable does not notify the
          // component twice.
          c.enabledNotified_ = false;
          c.OnDisable();
        }
        world_->Routines().StopAll(c);
      }
    }
  }
  for (int i = 0; i < transform_->ChildCount(); ++i) {
    transform_->GetChild(i)->GetSceneObject().RefreshActiveInHierarchy(now);
  }
}

}  // namespace engine
