/*
 * Keeps one navigation mesh per scene and moves the agents of a world. Components register
 * themselves in lists of references; a dirty flag on a scene's entry delays the build until a
 * query or a frame stage needs the mesh. After each frame Sync rebuilds due meshes or updates
 * links and carves in the others, and then the agents step. The generation counter changes when
 * meshes are replaced or dropped, which keeps the cached query filter from outliving its mesh.
 */
#include "engine/navigation/NavigationSystem.h"

#include <algorithm>
#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationGeometry.h"
#include "engine/navigation/NavigationLink.h"
#include "engine/navigation/NavigationObstacle.h"
#include "engine/navigation/NavigationSurface.h"

namespace engine {

namespace {

// Registering the same item twice leaves one entry, so an agent is not stepped twice in a frame.
template <class T>
void AddOnce(std::vector<Ref<T>>& list, T& item) {
  const Ref<T> ref(item);
  if (std::find(list.begin(), list.end(), ref) == list.end()) list.push_back(ref);
}

template <class T>
void Remove(std::vector<Ref<T>>& list, T& item) {
  const Ref<T> ref(item);
  list.erase(std::remove(list.begin(), list.end(), ref), list.end());
}

}  // namespace

NavigationSystem::NavigationSystem(World& world) : world_(world) {}

NavigationSystem::~NavigationSystem() = default;

// Adds the system on first use, so callers need no setup. Code that must not create one asks
// GetSystem instead.
NavigationSystem& NavigationSystem::Of(World& world) {
  if (NavigationSystem* s = world.GetSystem<NavigationSystem>()) return *s;
  return world.AddSystem<NavigationSystem>(world);
}

NavigationSystem* NavigationSystem::Current() {
  World* w = World::Current();
  return w != nullptr ? &Of(*w) : nullptr;
}

uint32_t NavigationSystem::Stages() const {
  return StageBit(FrameStage::INPUT) | StageBit(FrameStage::AFTER_FRAME);
}

void NavigationSystem::RunStage(FrameStage stage, World& world) {
  if (stage == FrameStage::INPUT) {
    // Meshes of newly activated scenes, before their components' first frame.
    for (std::size_t i = 0; i < meshes_.size(); ++i) {
      // BuildScene clears the flag, so Sync later in the frame does not build the same mesh again
      // unless something marks it in between.
      if (meshes_[i].dirty) BuildScene(meshes_[i]);
    }
    return;
  }
  // Sync comes first so that agents move on meshes that already have this frame's links and cuts.
  Sync();
  StepAgents(world.GetClock().DeltaTime());
}

void NavigationSystem::OnSceneUnloading(World&, Scene& scene) {
  const int handle = scene.Handle();
  const auto it = std::find_if(meshes_.begin(), meshes_.end(), [&](const SceneMesh& m) { return m.sceneHandle == handle; });
  if (it != meshes_.end()) {
    meshes_.erase(it);
    // Tells holders of a mesh pointer that it may be gone.
    ++generation_;
  }
}

// The pointer goes into a vector, so it holds only until an entry is added or erased.
NavigationSystem::SceneMesh* NavigationSystem::Entry(int sceneHandle) {
  for (SceneMesh& m : meshes_) {
    if (m.sceneHandle == sceneHandle) return &m;
  }
  return nullptr;
}

void NavigationSystem::MarkDirty(int sceneHandle) {
  if (SceneMesh* m = Entry(sceneHandle)) {
    m->dirty = true;
    return;
  }
  // A new entry starts out dirty, so the first query or stage builds it.
  SceneMesh m;
  m.sceneHandle = sceneHandle;
  meshes_.push_back(std::move(m));
}

// May build on the spot, which makes the first query after a change the expensive one. The pointer
// lasts until the scene is rebuilt or unloaded.
NavigationMesh* NavigationSystem::MeshFor(int sceneHandle) {
  SceneMesh* m = Entry(sceneHandle);
  if (m == nullptr) return nullptr;
  if (m->dirty) BuildScene(*m);
  return m->mesh != nullptr && m->mesh->IsReady() ? m->mesh.get() : nullptr;
}

NavigationMesh* NavigationSystem::DefaultMesh() {
  if (NavigationMesh* m = MeshFor(world_.ActiveScene().Handle())) return m;
  // Falls back to the scenes in the order their entries were added, building due ones on the way
  // until one has a usable mesh.
  for (std::size_t i = 0; i < meshes_.size(); ++i) {
    if (NavigationMesh* m = MeshFor(meshes_[i].sceneHandle)) return m;
  }
  return nullptr;
}

// There is a single cached filter: a call with another mesh or mask overwrites the one returned
// before, so callers should not hold on to the reference.
const dtQueryFilter& NavigationSystem::FilterFor(const NavigationMesh& mesh, int areaMask) {
  CachedFilter& c = filterCache_;
  // The address alone is not enough, since a new mesh can be allocated where a dropped one was;
  // the generation tells them apart.
  if (c.mesh != &mesh || c.generation != generation_ || c.meshVersion != mesh.Version() ||
      c.areasVersion != areas_.Version() || c.mask != areaMask) {
    mesh.MakeFilter(areas_, areaMask, c.filter);
    c.mesh = &mesh;
    c.generation = generation_;
    c.meshVersion = mesh.Version();
    c.areasVersion = areas_.Version();
    c.mask = areaMask;
  }
  return c.filter;
}

void NavigationSystem::Sync() {
  for (std::size_t i = 0; i < meshes_.size(); ++i) {
    SceneMesh& m = meshes_[i];
    if (m.dirty) {
      BuildScene(m);
    } else {
      UpdateScene(m);
    }
  }
}

void NavigationSystem::CollectLinks(int sceneHandle, std::vector<NavigationLinkRecord>& out) const {
  out.clear();
  for (const Ref<NavigationLink>& ref : links_) {
    const NavigationLink* l = ref.Get();
    // The reference may have lost its target, so null is checked before anything is read.
    if (l == nullptr || l->SceneHandle() != sceneHandle || !l->IsActiveAndEnabled()) continue;
    if (auto r = l->Record()) out.push_back(*r);
  }
}

void NavigationSystem::CollectCarves(int sceneHandle, std::vector<NavigationCarve>& out) const {
  out.clear();
  for (const Ref<NavigationObstacle>& ref : obstacles_) {
    const NavigationObstacle* o = ref.Get();
    if (o == nullptr || o->SceneHandle() != sceneHandle || !o->IsActiveAndEnabled()) continue;
    if (auto c = o->Carve()) out.push_back(*c);
  }
}

void NavigationSystem::BuildScene(SceneMesh& entry) {
  // Cleared before the work, so a scene without surfaces or with a failed build is not tried again
  // on each query, only after the next mark.
  entry.dirty = false;
  ++generation_;
  // The old mesh goes first; if the build fails the scene has none rather than an outdated one.
  entry.mesh.reset();
  const NavigationSurface* first = nullptr;
  NavigationGeometry geometry;
  for (const Ref<NavigationSurface>& ref : surfaces_) {
    const NavigationSurface* s = ref.Get();
    if (s == nullptr || s->SceneHandle() != entry.sceneHandle || !s->IsActiveAndEnabled()) continue;
    if (first == nullptr) {
      // The first active surface in registration order supplies the settings for the whole scene;
      // the others add only geometry.
      first = s;
    } else if (s->settings.agentRadius != first->settings.agentRadius ||
               s->settings.agentHeight != first->settings.agentHeight) {
      Log::Warning(fmt::format("Navigation surface \"{}\" has other agent settings than \"{}\"; the scene's one mesh "
                               "is built with the first one's",
                               s->Name(), first->Name()),
                   s);
    }
    s->CollectGeometry(geometry);
  }
  if (first == nullptr) return;
  std::vector<NavigationLinkRecord> links;
  CollectLinks(entry.sceneHandle, links);
  std::vector<NavigationCarve> carves;
  CollectCarves(entry.sceneHandle, carves);
  auto mesh = std::make_unique<NavigationMesh>();
  // Both counts are taken before the containers are moved into Build, as they are needed for the
  // log line afterwards.
  const int triangles = geometry.TriangleCount();
  const std::size_t linkCount = links.size();
  if (!mesh->Build(first->settings, std::move(geometry), std::move(links), std::move(carves))) return;
  const Scene* scene = first->GetSceneObject().GetScene();
  Log::Info(fmt::format("Navigation mesh for scene \"{}\" built in {:.1f} ms: {} triangles in, {} tiles, {} polygons, "
                        "{} links",
                        scene != nullptr ? scene->Name() : std::string(), mesh->BuildMilliseconds(), triangles,
                        mesh->TileCount(), mesh->PolygonCount(), linkCount));
  entry.mesh = std::move(mesh);
}

void NavigationSystem::UpdateScene(SceneMesh& entry) {
  if (entry.mesh == nullptr) return;
  NavigationMesh& mesh = *entry.mesh;
  CollectLinks(entry.sceneHandle, linkScratch_);
  bool sameLinks = linkScratch_.size() == mesh.AuthoredLinkCount();
  for (std::size_t i = 0; sameLinks && i < linkScratch_.size(); ++i) {
    // Compared position by position, so a changed order counts as a change too, as does one link
    // swapped for another at the same count.
    sameLinks = linkScratch_[i].link == mesh.Links()[i].link;
  }
  if (!sameLinks) {
    // Links came or went: their ids are built into the tiles, so build again.
    BuildScene(entry);
    return;
  }
  mesh.UpdateLinks(linkScratch_);
  CollectCarves(entry.sceneHandle, carveScratch_);
  float tolerance = 0.1f;
  for (const Ref<NavigationObstacle>& ref : obstacles_) {
    // UpdateCarves takes one tolerance for all cuts, so the smallest threshold wins: 0.05 and 0.02
    // give 0.02. Negative thresholds count as 0.
    if (const NavigationObstacle* o = ref.Get()) tolerance = std::min(tolerance, std::max(o->carvingMoveThreshold, 0.0f));
  }
  // The second test matters when the last obstacle goes: the new list is empty, but the old cut
  // still has to be taken out.
  if (!carveScratch_.empty() || !mesh.Carves().empty()) mesh.UpdateCarves(carveScratch_, tolerance);
}

void NavigationSystem::StepAgents(float dt) {
  // Where everyone stands at the start of the step; disabled agents are left out.
  neighbours_.clear();
  for (const Ref<NavigationAgent>& ref : agents_) {
    const NavigationAgent* a = ref.Get();
    if (a == nullptr || !a->IsActiveAndEnabled()) continue;
    // Taken before anyone moves, so each agent sees the same positions whatever its place in the
    // list.
    if (auto n = a->AsNeighbour()) neighbours_.push_back(*n);
  }
  // Index loop: an agent's step may enable or disable others.
  for (std::size_t i = 0; i < agents_.size(); ++i) {
    NavigationAgent* a = agents_[i].Get();
    if (a != nullptr && a->IsActiveAndEnabled()) a->Step(dt, neighbours_);
  }
}

void NavigationSystem::Register(NavigationSurface& s) {
  AddOnce(surfaces_, s);
  MarkDirty(s.SceneHandle());
}

void NavigationSystem::Unregister(NavigationSurface& s) {
  Remove(surfaces_, s);
  // Marks an existing entry only; MarkDirty would add one back for a scene that has already been
  // unloaded.
  if (SceneMesh* m = Entry(s.SceneHandle())) m->dirty = true;
}

// Link ids are built into the tiles: a link that comes or goes needs a new build.
void NavigationSystem::Register(NavigationLink& l) {
  AddOnce(links_, l);
  // No entry is made here, because a link alone gives no mesh; a later surface creates the entry
  // and its build collects the link.
  if (SceneMesh* m = Entry(l.SceneHandle())) m->dirty = true;
}

void NavigationSystem::Unregister(NavigationLink& l) {
  Remove(links_, l);
  if (SceneMesh* m = Entry(l.SceneHandle())) m->dirty = true;
}
// Obstacles mark nothing dirty: Sync collects the carves afresh and changes the existing mesh.
void NavigationSystem::Register(NavigationObstacle& o) { AddOnce(obstacles_, o); }
void NavigationSystem::Unregister(NavigationObstacle& o) { Remove(obstacles_, o); }
void NavigationSystem::Register(NavigationAgent& a) { AddOnce(agents_, a); }
void NavigationSystem::Unregister(NavigationAgent& a) { Remove(agents_, a); }

}  // namespace engine
