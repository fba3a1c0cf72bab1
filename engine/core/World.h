#pragma once
// The world: scenes, the clock, the engine systems and the frame loop.
//
// One world per process. Engine code is handed its world: a component has GetWorld(), a system
// the world it was built with and the one RunStage passes. Current() is for the static facades
// only (Time, Input, Screen, Physics, the systems' own Current(), the self-creating services),
// which stand for the host engine's static calls made by game code that has no world at hand.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/WorldSystem.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

class World {
 public:
  // One world at a time: the newest becomes the current one (see the rule above for its use).
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World* Current();

  Clock& GetClock() { return clock_; }
  const Clock& GetClock() const { return clock_; }
  RoutineScheduler& Routines() { return routines_; }

  // ---- Frame loop -------------------------------------------------------------------------
  // Headless runs step by a fixed real delta (default 1/60 s).
  void SetFrameDelta(float seconds) { frameDelta_ = seconds; }
  float FrameDelta() const { return frameDelta_; }
  void Step() { Step(frameDelta_); }
  void Step(float realDelta);
  void StepFrames(int n) {
    for (int i = 0; i < n; ++i) Step();
  }
  bool InFrame() const { return inFrame_; }
  // Bumped by every change of any transform: systems that mirror poses skip their sync when
  // it has not moved since they last looked.
  uint64_t TransformChanges() const { return transformChanges_; }
  // Bumped by every change of a local scale or of a parent: a transform's product of scales up the
  // chain is the same as when this last read the same count.
  uint64_t ScaleChanges() const { return scaleChanges_; }

  void RequestQuit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

  // ---- Systems ----------------------------------------------------------------------------
  template <class T, class... Args>
  T& AddSystem(Args&&... args) {
    auto s = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *s;
    systems_.push_back(SystemEntry{std::type_index(typeid(T)), std::move(s)});
    return ref;
  }
  template <class T>
  T* GetSystem() const {
    for (const auto& e : systems_) {
      if (e.type == std::type_index(typeid(T))) return static_cast<T*>(e.system.get());
    }
    for (const auto& e : systems_) {
      if (auto* t = dynamic_cast<T*>(e.system.get())) return t;
    }
    return nullptr;
  }

  // ---- Scenes -----------------------------------------------------------------------------
  Scene& CreateScene(std::string name, int buildIndex = -1);
  Scene& ActiveScene() { return *activeScene_; }
  void SetActiveScene(Scene& scene);
  // Where objects marked to survive scene loads live.
  Scene& PersistentScene() { return *persistentScene_; }
  int SceneCount() const { return static_cast<int>(scenes_.size()); }
  Scene* GetScene(int index) const;
  Scene* FindScene(std::string_view name) const;
  // Destroys every object of the scene at once (their OnDisable and OnDestroy run) and drops it.
  // The persistent scene cannot be unloaded; the last ordinary scene is replaced by an empty one.
  void UnloadScene(Scene& scene);
  // Moves a root object (or the root of the given object) into the persistent scene.
  void KeepAcrossSceneLoads(SceneObject& object);

  // ---- Objects ----------------------------------------------------------------------------
  // A new active root object in the active scene (or `scene`) with only a transform.
  SceneObject& CreateObject(std::string name, Scene* scene = nullptr);
  SceneObject& CreateObject(std::string name, Transform& parent);
  // Builders of content documents make a tree first and run its creation hooks once all of it
  // exists: components attached to such an object wait until Awaken(root).
  SceneObject& CreateObjectAsleep(std::string name, Transform* parent, Scene* scene = nullptr);
  void Awaken(SceneObject& root);

  // A deep copy of a live tree. Components copy themselves (or through the fallback cloner);
  // references inside the tree are redirected into the copy; creation hooks run at once.
  SceneObject& Instantiate(const SceneObject& original, Transform* parent = nullptr, bool worldPositionStays = false);
  // The same, placed at a world position and rotation before the copy's creation hooks run.
  SceneObject& Instantiate(const SceneObject& original, const Vector3& position, const Quaternion& rotation,
                           Transform* parent = nullptr);
  using Cloner = std::function<std::unique_ptr<Component>(const Component&)>;
  void SetFallbackCloner(Cloner cloner) { fallbackCloner_ = std::move(cloner); }

  // Destroyed at the frame's end (or after `delay` seconds of scaled time); every handle reads
  // null at once.
  void Destroy(SceneObject& object, float delay = 0.0f);
  void Destroy(Component& component, float delay = 0.0f);
  void DestroyImmediate(SceneObject& object);
  void DestroyImmediate(Component& component);

  // By name of an active object, or by '/' path from a root ("/Canvas/Menu" or "Canvas/Menu").
  SceneObject* Find(std::string_view nameOrPath) const;
  SceneObject* FindWithTag(std::string_view tag) const;
  void FindObjectsWithTag(std::string_view tag, std::vector<SceneObject*>& out) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (Component* c : components_) {
      if (c == nullptr || c->pendingDestroy_) continue;
      if (!includeInactive && !c->GetSceneObject().ActiveInHierarchy()) continue;
      if (auto* t = dynamic_cast<T*>(c)) return t;
    }
    return nullptr;
  }
  template <class T>
  void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const {
    for (Component* c : components_) {
      if (c == nullptr || c->pendingDestroy_) continue;
      if (!includeInactive && !c->GetSceneObject().ActiveInHierarchy()) continue;
      if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    }
  }
  // Calls fn for every root object of every loaded scene.
  void ForEachRoot(const std::function<void(SceneObject&)>& fn) const;

 private:
  friend class SceneObject;
  friend class Component;
  friend class Transform;

  struct SystemEntry {
    std::type_index type;
    std::unique_ptr<WorldSystem> system;
  };
  struct DelayedDestroy {
    RefBase target;
    double due;
  };

  void RunSystems(FrameStage stage);
  void RunFirstFrames();
  // Calls the hook of every started, active and enabled component in list `kind` (the
  // components whose type may override it), in creation order.
  void CallHook(void (Component::*hook)(), int kind);
  void RegisterComponent(Component& c);
  void UnregisterComponent(Component& c);
  void RunComponentCreate(Component& c);
  void MarkDestroyed(SceneObject& object);
  void FinalizeDestroy(SceneObject& object);
  void FinalizeDestroy(Component& component);
  void FlushDestroyed();
  void CompactComponents();
  std::unique_ptr<SceneObject> DetachFromOwner(SceneObject& object);
  SceneObject& NewObject(std::string name, Transform* parent, Scene* scene, bool asleep);
  struct Placement {
    Vector3 position;
    Quaternion rotation;
  };
  SceneObject& CopyTree(const SceneObject& original, Transform* parent, bool worldPositionStays, const Placement* place);
  SceneObject* FindByPath(std::string_view path) const;

  Clock clock_;
  RoutineScheduler routines_{clock_};
  float frameDelta_ = 1.0f / 60.0f;
  bool inFrame_ = false;
  bool quitRequested_ = false;
  int nextSceneHandle_ = 1;
  int startPass_ = 0;

  std::vector<std::unique_ptr<Scene>> scenes_;
  Scene* activeScene_ = nullptr;
  Scene* persistentScene_ = nullptr;
  std::vector<SystemEntry> systems_;

  // Every component but transforms, in creation order; destroyed ones leave a null until compaction.
  std::vector<Component*> components_;
  // Per hook kind (fixed step, frame, late frame, GUI), the components that may override it.
  std::vector<Component*> hookLists_[Component::kHookKinds];
  std::vector<RefBase> startQueue_;
  std::vector<SceneObject*> pendingObjects_;
  std::vector<Component*> pendingComponents_;
  std::vector<DelayedDestroy> delayedDestroys_;
  bool componentsHaveHoles_ = false;
  uint64_t transformChanges_ = 0;
  uint64_t scaleChanges_ = 0;
  Cloner fallbackCloner_;
  World* previous_ = nullptr;
};

}  // namespace engine
