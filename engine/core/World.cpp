/*
 * Runs the frame loop and owns the scenes, whose root lists in turn own the object trees. A
 * component goes through create, enable, first frame and frame hooks, then disable and destroy,
 * with flags on it recording how far it has got. Destruction has two phases: marking makes handles
 * read null at once, while hooks and memory normally wait for the end of the frame. Component
 * lists hold raw pointers that are nulled on removal and closed up after the passes, so running
 * loops keep their place. Copies are built asleep and awakened once complete.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {
// Worlds nest: the constructor saves the earlier value in previous_, and the destructor puts it
// back.
World* gCurrent = nullptr;
}  // namespace

World::World() : previous_(gCurrent) {
  gCurrent = this;
  auto persistent = std::unique_ptr<Scene>(new Scene("KeepAcrossLoads", -1, nextSceneHandle_++, true));
  persistentScene_ = persistent.get();
  scenes_.push_back(std::move(persistent));
  activeScene_ = &CreateScene("Untitled", -1);
  components_.reserve(1024);
  for (auto& list : hookLists_) list.reserve(256);
  startQueue_.reserve(1024);
}

World::~World() {
  // Objects go first (their OnDestroy may still read systems), then the systems.
  inFrame_ = false;
  // Last created first, so the persistent scene, made first by the constructor, is emptied last.
  for (auto it = scenes_.rbegin(); it != scenes_.rend(); ++it) {
    Scene& s = **it;
    for (auto r = s.roots_.rbegin(); r != s.roots_.rend(); ++r) {
      MarkDestroyed(**r);
      FinalizeDestroy(**r);
    }
    s.roots_.clear();
  }
  // Both lists hold raw pointers into the trees freed above.
  pendingObjects_.clear();
  pendingComponents_.clear();
  scenes_.clear();
  systems_.clear();
  // Restored only while this world is still the current one, so a newer world is not displaced.
  if (gCurrent == this) gCurrent = previous_;
}

World* World::Current() { return gCurrent; }

// ---- Frame loop -------------------------------------------------------------------------------

void World::RunSystems(FrameStage stage) {
  const uint32_t bit = StageBit(stage);
  // Indexing and rereading the size let a system add another during its stage without invalidating
  // the loop.
  for (std::size_t i = 0; i < systems_.size(); ++i) {
    WorldSystem* s = systems_[i].system.get();
    if ((s->Stages() & bit) != 0) s->RunStage(stage, *this);
  }
}

// Later stages build on earlier ones: late frame hooks run after animation, sequences and tweens,
// and layout and drawing come after those hooks. Objects passed to Destroy stay in memory until
// FlushDestroyed near the end, so the stages in between can still hold plain pointers to them.
void World::Step(float realDelta) {
  inFrame_ = true;
  // 1. Time.
  clock_.BeginFrame(realDelta);
  const int frame = clock_.FrameCount();

  // 2. Input.
  RunSystems(FrameStage::INPUT);

  // 3. Fixed steps owed by the elapsed scaled time.
  while (clock_.TakeFixedStep()) {
    // One frame may owe several fixed steps or none. Hooks run before the systems within each
    // step, and EndFixedStep closes it before the next is taken.
    CallHook(&Component::OnFixedStep, 0);
    RunSystems(FrameStage::FIXED_STEP);
    clock_.EndFixedStep();
  }

  // 4. First frames, then the frame step.
  RunFirstFrames();
  CallHook(&Component::OnFrame, 1);

  // 5. Routines and delayed calls that are due; scene loading.
  routines_.ResumeFrame(frame);
  routines_.RunDueCalls();
  RunSystems(FrameStage::AFTER_FRAME);

  // 6. Animation, sequences, tweens.
  RunSystems(FrameStage::ANIMATION);
  RunSystems(FrameStage::SEQUENCE);
  RunSystems(FrameStage::TWEEN);

  // 7. Late frame step, then layout.
  CallHook(&Component::OnLateFrame, 2);
  RunSystems(FrameStage::LAYOUT);

  // 8. Drawing and the immediate-mode GUI pass.
  RunSystems(FrameStage::DRAW);
  RunSystems(FrameStage::GUI_BEGIN);
  CallHook(&Component::OnGui, 3);
  RunSystems(FrameStage::GUI_END);

  // 9. End of frame: routines, then destruction.
  routines_.ResumeEndOfFrame(frame);
  RunSystems(FrameStage::END_OF_FRAME);
  FlushDestroyed();
  // Has to follow the flush, which leaves holes in the lists. By now the frame's hook passes are
  // over, so shifting entries can't make one skip or repeat a component.
  CompactComponents();
  inFrame_ = false;
}

// Entries are reached by index because a hook may add components and move the list's storage. A
// component unregistered earlier in the pass has left a null, which is skipped.
void World::CallHook(void (Component::*hook)(), int kind) {
  // Components added while the pass runs wait for the next one.
  const std::vector<Component*>& list = hookLists_[kind];
  const std::size_t n = list.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = list[i];
    // enabledNotified_ is IsActiveAndEnabled kept on the component itself (OnEnable ran, OnDisable
    // has not), so the pass reads no scene object.
    if (c != nullptr && c->started_ && c->enabledNotified_ && !c->pendingDestroy_) (c->*hook)();
  }
}

void World::RunFirstFrames() {
  // Components created before this pass began are due; those created during it wait a frame.
  const int pass = ++startPass_;
  const std::size_t count = startQueue_.size();
  std::size_t keep = 0;
  for (std::size_t i = 0; i < count; ++i) {
    // The queue holds handles, so a component destroyed while waiting reads null here and its
    // entry is dropped.
    auto* c = static_cast<Component*>(startQueue_[i].GetObject());
    if (c == nullptr || c->started_) continue;
    // A component registered while startPass_ is 4 carries 4 and is due in pass 5. One registered
    // during pass 5 carries 5, fails 5 < 5 and waits for pass 6.
    if (c->frameCreated_ < pass && c->created_ && c->IsActiveAndEnabled()) {
      // CallHook skips components without this flag, so no frame hook comes before OnFirstFrame
      // begins.
      c->started_ = true;
      c->OnFirstFrame();
      continue;
    }
    // Too new, not yet created or inactive: the entry slides forward and is tried again next
    // frame. `keep` never passes i, so no unread entry is overwritten.
    startQueue_[keep++] = startQueue_[i];
  }
  // Entries queued while the pass ran follow the kept ones.
  for (std::size_t i = count; i < startQueue_.size(); ++i) startQueue_[keep++] = startQueue_[i];
  startQueue_.resize(keep);
}

// ---- Components -----------------------------------------------------------------------------

void World::RegisterComponent(Component& c) {
  c.frameCreated_ = startPass_;
  // The remembered slots let UnregisterComponent find its entries without a search.
  c.worldSlot_ = static_cast<int>(components_.size());
  components_.push_back(&c);
  startQueue_.push_back(RefBase(&c));
  // A type's word on its hooks holds for that very type only: a subclass may override more.
  const std::type_info* said = nullptr;
  uint8_t hooks = c.OverriddenHooks(said);
  // An unneeded entry costs one call of an empty hook, while a missing one would silence a real
  // hook, so doubt puts the component in all lists.
  if (said == nullptr || *said != typeid(c)) hooks = Component::kAllHooks;
  // Bit k, list k and the kind given to CallHook are the same number: a mask of 5 (binary 101)
  // joins lists 0 and 2, fixed step and late frame.
  for (int k = 0; k < Component::kHookKinds; ++k) {
    if ((hooks & (1u << k)) == 0) continue;
    c.hookSlots_[k] = static_cast<int>(hookLists_[k].size());
    hookLists_[k].push_back(&c);
  }
}

// Entries are nulled, not erased: erasing would shift the others under a running CallHook and make
// their stored slots wrong. Slots are checked against the list before use and then set to -1, so a
// second call finds nothing to clear. CompactComponents closes the holes later.
void World::UnregisterComponent(Component& c) {
  if (c.worldSlot_ >= 0 && c.worldSlot_ < static_cast<int>(components_.size()) && components_[c.worldSlot_] == &c) {
    components_[c.worldSlot_] = nullptr;
    componentsHaveHoles_ = true;
  }
  c.worldSlot_ = -1;
  for (int k = 0; k < Component::kHookKinds; ++k) {
    std::vector<Component*>& list = hookLists_[k];
    const int slot = c.hookSlots_[k];
    if (slot >= 0 && slot < static_cast<int>(list.size()) && list[slot] == &c) {
      list[slot] = nullptr;
      componentsHaveHoles_ = true;
    }
    c.hookSlots_[k] = -1;
  }
}

// Does nothing while the object is inactive in the hierarchy, so OnCreate waits for the first call
// made when it is active. created_ is set before the hook, so a nested call can't run it twice.
void World::RunComponentCreate(Component& c) {
  if (c.pendingDestroy_ || !c.GetSceneObject().ActiveInHierarchy()) return;
  if (!c.created_) {
    c.created_ = true;
    c.OnCreate();
  }
  // The conditions are tested afresh because OnCreate may have disabled, deactivated or destroyed
  // the component.
  if (c.enabled_ && !c.enabledNotified_ && !c.pendingDestroy_ && c.GetSceneObject().ActiveInHierarchy()) {
    c.enabledNotified_ = true;
    c.OnEnable();
  }
}

// Closes the holes in place, keeping the order and rewriting the stored slots: A, null, B becomes
// A, B, and B's slot goes from 2 to 1. The write position never passes the read position.
void World::CompactComponents() {
  if (!componentsHaveHoles_) return;
  std::size_t w = 0;
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i];
    if (c == nullptr) continue;
    c->worldSlot_ = static_cast<int>(w);
    components_[w++] = c;
  }
  components_.resize(w);
  for (int k = 0; k < Component::kHookKinds; ++k) {
    std::vector<Component*>& list = hookLists_[k];
    std::size_t kept = 0;
    for (Component* c : list) {
      if (c == nullptr) continue;
      c->hookSlots_[k] = static_cast<int>(kept);
      list[kept++] = c;
    }
    list.resize(kept);
  }
  componentsHaveHoles_ = false;
}

// ---- Scenes ---------------------------------------------------------------------------------

Scene& World::CreateScene(std::string name, int buildIndex) {
  scenes_.push_back(std::unique_ptr<Scene>(new Scene(std::move(name), buildIndex, nextSceneHandle_++, false)));
  return *scenes_.back();
}

// A persistent scene is ignored, so objects created without a scene don't land there by default.
void World::SetActiveScene(Scene& scene) {
  if (!scene.IsPersistent()) activeScene_ = &scene;
}

Scene* World::GetScene(int index) const {
  if (index < 0 || index >= SceneCount()) return nullptr;
  return scenes_[index].get();
}

Scene* World::FindScene(std::string_view name) const {
  for (const auto& s : scenes_) {
    if (!s->IsPersistent() && s->Name() == name) return s.get();
  }
  return nullptr;
}

// The order matters: systems hear of it while the objects are still whole, then all trees are
// marked before the first hook runs, then hooks, pending lists, memory, and the scene itself. The
// reference passed in is dead on return.
void World::UnloadScene(Scene& scene) {
  if (scene.IsPersistent()) return;
  for (const auto& e : systems_) e.system->OnSceneUnloading(*this, scene);
  for (auto r = scene.roots_.rbegin(); r != scene.roots_.rend(); ++r) MarkDestroyed(**r);
  // The objects go now; the pending lists must not point at them afterwards.
  std::vector<std::unique_ptr<SceneObject>> roots = std::move(scene.roots_);
  // With the roots moved out, searches made by the hooks below no longer reach these objects
  // through the scene.
  scene.roots_.clear();
  for (auto r = roots.rbegin(); r != roots.rend(); ++r) FinalizeDestroy(**r);
  // Root() follows parent links through the objects, so both clean-ups have to come before
  // roots.clear() frees them.
  std::erase_if(pendingObjects_, [&](SceneObject* o) {
    for (const auto& root : roots) {
      if (&o->GetTransform().Root() == &root->GetTransform()) return true;
    }
    return false;
  });
  std::erase_if(pendingComponents_, [&](Component* c) {
    for (const auto& root : roots) {
      if (&c->GetTransform().Root() == &root->GetTransform()) return true;
    }
    return false;
  });
  roots.clear();
  scene.loaded_ = false;
  // Noted before the scene is freed, as it decides whether a new active scene is needed.
  const bool wasActive = activeScene_ == &scene;
  std::erase_if(scenes_, [&](const std::unique_ptr<Scene>& s) { return s.get() == &scene; });
  if (wasActive) {
    activeScene_ = nullptr;
    // There is no break, so the last ordinary scene wins: with A, B and an unloaded C, B becomes
    // active. An empty scene is made when none is left, so activeScene_ is set again on return.
    for (const auto& s : scenes_) {
      if (!s->IsPersistent()) activeScene_ = s.get();
    }
    if (activeScene_ == nullptr) activeScene_ = &CreateScene("Untitled", -1);
  }
}

// Scenes own only roots, so asking for a nested object keeps its whole tree, siblings included.
// UnloadScene refuses the persistent scene, and that is what preserves them.
void World::KeepAcrossSceneLoads(SceneObject& object) {
  SceneObject& root = object.GetTransform().Root().GetSceneObject();
  if (root.KeptAcrossSceneLoads()) return;
  std::unique_ptr<SceneObject> owned = DetachFromOwner(root);
  if (owned) persistentScene_->roots_.push_back(std::move(owned));
}

// Covers all scenes, the persistent one too. The inner size is reread, so roots that fn appends to
// the scene being walked are visited as well.
void World::ForEachRoot(const std::function<void(SceneObject&)>& fn) const {
  for (const auto& s : scenes_) {
    for (std::size_t i = 0; i < s->roots_.size(); ++i) {
      SceneObject* o = s->roots_[i].get();
      if (!o->IsDestroyed()) fn(*o);
    }
  }
}

// ---- Objects --------------------------------------------------------------------------------

std::unique_ptr<SceneObject> World::DetachFromOwner(SceneObject& object) {
  // Takes the owning pointer out of the parent's child list or a scene's root list and hands it
  // over; dropping the result deletes the whole tree. Null means that no list held the object, as
  // with a root whose scene is just being unloaded.
  Transform& t = object.GetTransform();
  if (t.parent_ != nullptr) return t.parent_->TakeChild(object);
  for (const auto& s : scenes_) {
    for (auto it = s->roots_.begin(); it != s->roots_.end(); ++it) {
      if (it->get() == &object) {
        std::unique_ptr<SceneObject> owned = std::move(*it);
        s->roots_.erase(it);
        return owned;
      }
    }
  }
  return nullptr;
}

// Links the object into its owner at once but runs no hooks. The reference stays valid after the
// move, which passes on only the pointer. A parent takes precedence over `scene`, and with neither
// the object joins the active scene.
SceneObject& World::NewObject(std::string name, Transform* parent, Scene* scene, bool asleep) {
  auto owned = std::unique_ptr<SceneObject>(new SceneObject(*this, std::move(name)));
  SceneObject& o = *owned;
  o.asleep_ = asleep;
  if (parent != nullptr) {
    parent->AdoptChild(std::move(owned));
    o.activeInHierarchy_ = parent->GetSceneObject().ActiveInHierarchy();
  } else {
    (scene != nullptr ? scene : activeScene_)->roots_.push_back(std::move(owned));
  }
  return o;
}

SceneObject& World::CreateObject(std::string name, Scene* scene) { return NewObject(std::move(name), nullptr, scene, false); }

SceneObject& World::CreateObject(std::string name, Transform& parent) { return NewObject(std::move(name), &parent, nullptr, false); }

// The object stays asleep until Awaken() is called on it or on an ancestor; that call also runs
// the creation hooks of the components attached so far.
SceneObject& World::CreateObjectAsleep(std::string name, Transform* parent, Scene* scene) {
  return NewObject(std::move(name), parent, scene, true);
}

void World::Awaken(SceneObject& root) {
  // The whole tree is awake before any hook runs: hooks may look anywhere in it.
  std::vector<SceneObject*> order;
  root.ForEachInTree(
      [&](const SceneObject& o) {
        order.push_back(const_cast<SceneObject*>(&o));
        return true;
      },
      true);
  for (SceneObject* o : order) o->asleep_ = false;
  // An earlier object's hook may have destroyed a later one, hence the test. Components are
  // reached by index because a hook may add more to the same object.
  for (SceneObject* o : order) {
    if (o->IsDestroyed()) continue;
    for (std::size_t i = 0; i < o->components_.size(); ++i) RunComponentCreate(*o->components_[i]);
  }
}

namespace {

// Redirects references that point into the original tree to the matching object of the copy.
class CloneRemapper final : public FieldVisitor {
 public:
  // Keeps a reference, so the map has to outlive the visitor.
  explicit CloneRemapper(const std::vector<std::pair<const Object*, Object*>>& map) : map_(map) {}
  void VisitRef(const char*, RefBase& ref, const RefTarget&) override {
    const Object* target = ref.GetObject();
    if (target == nullptr) return;
    // A target missing from the map lies outside the copied tree, and the reference is left alone:
    // the copy then shares that object with the original.
    for (const auto& [from, to] : map_) {
      if (from == target) {
        ref.SetObject(to);
        return;
      }
    }
  }
  // Hands each element back to this visitor, so references inside lists are redirected as well.
  void VisitList(const char*, ListAccess& list) override {
    for (std::size_t i = 0; i < list.Size(); ++i) list.VisitElement(*this, i);
  }

 private:
  const std::vector<std::pair<const Object*, Object*>>& map_;
};

}  // namespace

SceneObject& World::Instantiate(const SceneObject& original, Transform* parent, bool worldPositionStays) {
  return CopyTree(original, parent, worldPositionStays, nullptr);
}

// The position and rotation are in world space, also under a parent; they replace the pose copied
// from the original.
SceneObject& World::Instantiate(const SceneObject& original, const Vector3& position, const Quaternion& rotation,
                                Transform* parent) {
  const Placement place{position, rotation};
  return CopyTree(original, parent, false, &place);
}

// Works in passes over the whole tree: build, place, work out active flags, redirect references,
// awaken. Each pass needs the one before it complete, and no creation hook sees a half-built copy.
SceneObject& World::CopyTree(const SceneObject& original, Transform* parent, bool worldPositionStays,
                             const Placement* place) {
  std::vector<std::pair<const Object*, Object*>> map;
  std::vector<SceneObject*> created;

  // Build the copy asleep, object by object, mirroring the original's order.
  std::function<SceneObject&(const SceneObject&, Transform*)> copy = [&](const SceneObject& src, Transform* into) -> SceneObject& {
    // A copy without a parent joins the active scene, whichever scene the original is in.
    SceneObject& dst = NewObject(src.Name(), into, into == nullptr ? activeScene_ : nullptr, true);
    dst.tag_ = src.tag_;
    dst.layer_ = src.layer_;
    dst.hideFlags_ = src.hideFlags_;
    dst.activeSelf_ = src.activeSelf_;
    const Transform& st = src.GetTransform();
    Transform& dt = dst.GetTransform();
    dt.localPosition_ = st.localPosition_;
    dt.localRotation_ = st.localRotation_;
    dt.localScale_ = st.localScale_;
    // The pose fields were written directly, without a setter, so the scale count and the stale
    // marks are given by hand.
    dt.NoteScaleChange();
    dt.InvalidateWorldPose();
    // Object, transform and components are entered separately, because a reference may point at
    // any of these.
    map.emplace_back(&src, &dst);
    map.emplace_back(&st, &dt);
    created.push_back(&dst);
    // Component 0 is the transform, which the new object already has; its fields were copied
    // above.
    for (std::size_t i = 1; i < src.components_.size(); ++i) {
      const Component& sc = *src.components_[i];
      if (sc.pendingDestroy_) continue;
      std::unique_ptr<Component> c = sc.CloneComponent();
      // Tried only when the component gives no copy of itself. If this fails too, the component is
      // logged and left out, and the rest of the tree is still copied.
      if (!c && fallbackCloner_) c = fallbackCloner_(sc);
      if (!c) {
        Log::Error(std::string("a component of '") + src.Name() + "' (" + typeid(sc).name() + ") cannot be copied", &src);
        continue;
      }
      // Entered before the move below empties `c`.
      map.emplace_back(&sc, c.get());
      dst.AttachComponent(std::move(c));
    }
    for (int i = 0; i < st.ChildCount(); ++i) {
      const SceneObject& child = st.GetChild(i)->GetSceneObject();
      if (!child.IsDestroyed()) copy(child, &dt);
    }
    return dst;
  };

  SceneObject& root = copy(original, parent);
  root.name_ += "(Clone)";
  if (parent != nullptr && worldPositionStays) {
    const Transform& ot = original.GetTransform();
    // Replaces the copied local pose with one that puts the copy where the original stands in the
    // world.
    root.GetTransform().SetPosition(ot.Position());
    root.GetTransform().SetRotation(ot.Rotation());
  }
  // Placed before any hook, so OnCreate and OnEnable already see the pose asked for.
  if (place != nullptr) {
    root.GetTransform().SetPositionAndRotation(place->position, place->rotation);
  }
  // Active flags of the copy as copied; then references, then hooks.
  const Transform* rp = root.GetTransform().Parent();
  // NewObject took over the parent's state before activeSelf_ was copied, so the state is worked
  // out again from the top down. An inactive root makes everything below it inactive.
  root.activeInHierarchy_ = !root.activeSelf_ ? false : (rp == nullptr || rp->GetSceneObject().ActiveInHierarchy());
  std::function<void(SceneObject&)> refresh = [&](SceneObject& o) {
    for (int i = 0; i < o.GetTransform().ChildCount(); ++i) {
      SceneObject& c = o.GetTransform().GetChild(i)->GetSceneObject();
      c.activeInHierarchy_ = o.activeInHierarchy_ && c.activeSelf_;
      refresh(c);
    }
  };
  refresh(root);
  CloneRemapper remap(map);
  // Waits until the map is complete: a component near the top may refer to a child that was copied
  // after it.
  for (SceneObject* o : created) {
    for (std::size_t i = 1; i < o->components_.size(); ++i) o->components_[i]->VisitFields(remap);
  }
  Awaken(root);
  return root;
}

// Runs no hooks and frees nothing; FinalizeDestroy and the owner's release follow. From here on
// CallHook passes over the tree's components, though they are still in its lists.
void World::MarkDestroyed(SceneObject& object) {
  // Every handle into the tree reads null from now on.
  object.ForEachInTree(
      [&](const SceneObject& so) {
        auto& o = const_cast<SceneObject&>(so);
        o.pendingDestroy_ = true;
        for (auto& c : o.components_) {
          c->pendingDestroy_ = true;
          c->ReleaseHandle();
        }
        o.ReleaseHandle();
        return true;
      },
      true);
}

// Mirrors RunComponentCreate: OnDisable runs only if OnEnable was announced, OnDestroy only if
// OnCreate was. Routines are stopped after the hooks, so one started by a hook ends too. The
// memory is left to the caller.
void World::FinalizeDestroy(Component& c) {
  if (c.enabledNotified_) {
    c.enabledNotified_ = false;
    c.OnDisable();
  }
  if (c.created_) c.OnDestroy();
  routines_.StopAll(c);
  UnregisterComponent(c);
}

void World::FinalizeDestroy(SceneObject& object) {
  // Hooks of the whole tree first, children before parents, then the memory.
  std::vector<SceneObject*> order;
  object.ForEachInTree(
      [&](const SceneObject& o) {
        order.push_back(const_cast<SceneObject*>(&o));
        return true;
      },
      true);
  // The list has parents first, so walking it backwards ends children before their parents.
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    SceneObject& o = **it;
    // Runs from the last component down to index 1: with three components it ends 2, then 1. The
    // transform at index 0 gets no hooks and is only unregistered below, so hooks can still use
    // it.
    for (std::size_t i = o.components_.size(); i-- > 1;) FinalizeDestroy(*o.components_[i]);
    UnregisterComponent(*o.components_[0]);
  }
}

void World::Destroy(SceneObject& object, float delay) {
  if (object.IsDestroyed()) return;
  if (delay > 0.0f) {
    // Until it is due the object stays fully alive. With the clock at 10 and a delay of 2.5, it
    // goes in the first flush at 12.5 or later. The handle reads null if the object is destroyed
    // sooner.
    delayedDestroys_.push_back(DelayedDestroy{RefBase(&object), clock_.Time() + static_cast<double>(delay)});
    return;
  }
  MarkDestroyed(object);
  // The raw pointer stays good because the memory is kept until the flush; the code that frees
  // objects earlier drops their entries first.
  pendingObjects_.push_back(&object);
}

void World::Destroy(Component& component, float delay) {
  if (component.pendingDestroy_ || !component.IsAlive()) return;
  if (dynamic_cast<Transform*>(&component) != nullptr) {
    Log::Error("a transform cannot be destroyed; destroy its object instead", &component);
    return;
  }
  if (delay > 0.0f) {
    delayedDestroys_.push_back(DelayedDestroy{RefBase(&component), clock_.Time() + static_cast<double>(delay)});
    return;
  }
  // Only this component's handle goes null; its object and the other components carry on.
  // OnDisable and OnDestroy wait for FlushDestroyed.
  component.pendingDestroy_ = true;
  component.ReleaseHandle();
  pendingComponents_.push_back(&component);
}

// Accepts an object that Destroy has already marked; its own pending entry goes too, since
// IsChildOf counts the object itself. The reference is dead on return.
void World::DestroyImmediate(SceneObject& object) {
  if (!object.pendingDestroy_) MarkDestroyed(object);
  // Drop pending entries inside this tree: they go now.
  std::erase_if(pendingObjects_, [&](SceneObject* o) { return o->GetTransform().IsChildOf(object.GetTransform()); });
  std::erase_if(pendingComponents_, [&](Component* c) { return c->GetTransform().IsChildOf(object.GetTransform()); });
  FinalizeDestroy(object);
  DetachFromOwner(object).reset();
}

void World::DestroyImmediate(Component& component) {
  if (dynamic_cast<Transform*>(&component) != nullptr) {
    Log::Error("a transform cannot be destroyed; destroy its object instead", &component);
    return;
  }
  // An earlier Destroy may have queued it, and the flush must not meet a freed pointer. The
  // component is freed by the last line, so the reference is dead on return.
  std::erase(pendingComponents_, &component);
  component.pendingDestroy_ = true;
  component.ReleaseHandle();
  FinalizeDestroy(component);
  auto& list = component.GetSceneObject().components_;
  std::erase_if(list, [&](const std::unique_ptr<Component>& c) { return c.get() == &component; });
}

void World::FlushDestroyed() {
  // Delayed destructions that are due join this frame's list.
  if (!delayedDestroys_.empty()) {
    const double now = clock_.Time();
    for (std::size_t i = 0; i < delayedDestroys_.size();) {
      if (delayedDestroys_[i].due <= now) {
        Object* o = delayedDestroys_[i].target.GetObject();
        // Erasing brings the next entry to index i, so i advances only in the other branch. A
        // target already gone is null, fails both casts and is simply dropped. Destroy puts the
        // others on the pending lists, which the loop below empties in this same flush.
        delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<long>(i));
        if (auto* so = dynamic_cast<SceneObject*>(o)) {
          Destroy(*so);
        } else if (auto* c = dynamic_cast<Component*>(o)) {
          Destroy(*c);
        }
      } else {
        ++i;
      }
    }
  }
  // OnDestroy hooks may destroy more: loop until nothing is pending.
  while (!pendingComponents_.empty() || !pendingObjects_.empty()) {
    while (!pendingComponents_.empty()) {
      Component* c = pendingComponents_.back();
      // Taken off before the hooks run, so anything they queue lands in a consistent list and is
      // met in a later turn.
      pendingComponents_.pop_back();
      SceneObject& owner = c->GetSceneObject();
      if (owner.pendingDestroy_) continue;  // goes with its object
      FinalizeDestroy(*c);
      std::erase_if(owner.components_, [&](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }
    if (!pendingObjects_.empty()) {
      SceneObject* o = pendingObjects_.back();
      pendingObjects_.pop_back();
      // A pending ancestor takes this one with it.
      bool ancestorPending = false;
      // With a parent and its child both pending, a child popped first is left to the parent's
      // turn. That keeps the tree whole, so its hooks run once and children come before parents.
      for (SceneObject* other : pendingObjects_) {
        if (other != o && o->GetTransform().IsChildOf(other->GetTransform())) ancestorPending = true;
      }
      if (ancestorPending) continue;
      // Pending entries inside this tree go with it.
      std::erase_if(pendingObjects_, [&](SceneObject* p) { return p->GetTransform().IsChildOf(o->GetTransform()); });
      std::erase_if(pendingComponents_, [&](Component* c) { return c->GetTransform().IsChildOf(o->GetTransform()); });
      FinalizeDestroy(*o);
      // Frees the tree. Its pending entries had to go before this, since testing them reads their
      // transforms.
      DetachFromOwner(*o).reset();
    }
  }
}

// ---- Finding ----------------------------------------------------------------------------------

SceneObject* World::FindByPath(std::string_view path) const {
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  // "/Stage/Name/Text" becomes first = "Stage" and rest = "Name/Text". An empty rest means the
  // root itself.
  const std::size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  SceneObject* found = nullptr;
  ForEachRoot([&](SceneObject& root) {
    // ForEachRoot can't be stopped, so later roots are passed over once something is found. A root
    // with the right name but no active match below leaves `found` null, and the next root of that
    // name gets its turn.
    if (found != nullptr || root.Name() != first) return;
    Transform* t = rest.empty() ? &root.GetTransform() : root.GetTransform().Find(rest);
    if (t != nullptr && t->GetSceneObject().ActiveInHierarchy()) found = &t->GetSceneObject();
  });
  return found;
}

// A name with a slash is taken as a path from a root; one without is looked for at any depth.
SceneObject* World::Find(std::string_view nameOrPath) const {
  if (nameOrPath.find('/') != std::string_view::npos) return FindByPath(nameOrPath);
  SceneObject* found = nullptr;
  ForEachRoot([&](SceneObject& root) {
    if (found != nullptr) return;
    root.ForEachInTree(
        [&](const SceneObject& o) {
          // Keeps the first match even if the walk goes on to other objects.
          if (found != nullptr) return false;
          if (o.Name() == nameOrPath && !o.IsDestroyed()) found = const_cast<SceneObject*>(&o);
          return found == nullptr;
        },
        false);
  });
  return found;
}

// The same search as Find by name, with the tag as the test. Null when nothing matches.
SceneObject* World::FindWithTag(std::string_view tag) const {
  SceneObject* found = nullptr;
  ForEachRoot([&](SceneObject& root) {
    if (found != nullptr) return;
    root.ForEachInTree(
        [&](const SceneObject& o) {
          if (found != nullptr) return false;
          if (o.CompareTag(tag) && !o.IsDestroyed()) found = const_cast<SceneObject*>(&o);
          return found == nullptr;
        },
        false);
  });
  return found;
}

// Appends to `out` without clearing it, so a caller can gather several tags in one list.
void World::FindObjectsWithTag(std::string_view tag, std::vector<SceneObject*>& out) const {
  ForEachRoot([&](SceneObject& root) {
    root.ForEachInTree(
        [&](const SceneObject& o) {
          if (o.CompareTag(tag) && !o.IsDestroyed()) out.push_back(const_cast<SceneObject*>(&o));
          return true;
        },
        false);
  });
}

}  // namespace engine
