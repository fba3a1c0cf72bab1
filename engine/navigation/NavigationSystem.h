#pragma once
// The navigation service of a world: one mesh per scene, built from the scene's surfaces when
// it is first needed (at the latest at the start of the scene's first frame), kept in step with
// links and carving obstacles, and the agents' movement after the frame step.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/WorldSystem.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationAreas.h"
#include "engine/navigation/NavigationCarve.h"
#include "engine/navigation/NavigationLinkRecord.h"
#include "engine/navigation/NavigationMesh.h"

namespace engine {

class NavigationAgent;
class NavigationLink;
class NavigationObstacle;
class NavigationSurface;
class Scene;

class NavigationSystem final : public WorldSystem {
 public:
  explicit NavigationSystem(World& world);
  ~NavigationSystem() override;

  static NavigationSystem& Of(World& world);
  // The current world's system, or null without a world.
  static NavigationSystem* Current();

  uint32_t Stages() const override;
  void RunStage(FrameStage stage, World& world) override;
  void OnSceneUnloading(World& world, Scene& scene) override;

  NavigationAreas& Areas() { return areas_; }
  const NavigationAreas& Areas() const { return areas_; }

  // The scene's mesh, built now when it is due; null when the scene has none.
  NavigationMesh* MeshFor(int sceneHandle);
  // The active scene's mesh, else the first one there is.
  NavigationMesh* DefaultMesh();
  // Builds due meshes and brings links and carving up to date.
  void Sync();
  // A filter for queries on `mesh`, kept while the mesh, the areas and the mask stay the same.
  const dtQueryFilter& FilterFor(const NavigationMesh& mesh, int areaMask);
  // Bumped whenever a mesh is made or dropped.
  uint32_t Generation() const { return generation_; }

  void MarkDirty(int sceneHandle);
  void Register(NavigationSurface& s);
  void Unregister(NavigationSurface& s);
  void Register(NavigationLink& l);
  void Unregister(NavigationLink& l);
  void Register(NavigationObstacle& o);
  void Unregister(NavigationObstacle& o);
  void Register(NavigationAgent& a);
  void Unregister(NavigationAgent& a);

 private:
  struct SceneMesh {
    int sceneHandle = 0;
    bool dirty = true;
    std::unique_ptr<NavigationMesh> mesh;
  };
  SceneMesh* Entry(int sceneHandle);
  void BuildScene(SceneMesh& entry);
  void CollectLinks(int sceneHandle, std::vector<NavigationLinkRecord>& out) const;
  void CollectCarves(int sceneHandle, std::vector<NavigationCarve>& out) const;
  void UpdateScene(SceneMesh& entry);
  void StepAgents(float dt);

  World& world_;
  NavigationAreas areas_;
  std::vector<SceneMesh> meshes_;
  std::vector<Ref<NavigationSurface>> surfaces_;
  std::vector<Ref<NavigationLink>> links_;
  std::vector<Ref<NavigationObstacle>> obstacles_;
  std::vector<Ref<NavigationAgent>> agents_;
  std::vector<NavigationLinkRecord> linkScratch_;
  std::vector<NavigationCarve> carveScratch_;
  std::vector<NavigationNeighbour> neighbours_;
  uint32_t generation_ = 1;
  struct CachedFilter {
    const NavigationMesh* mesh = nullptr;
    uint32_t generation = 0;
    uint32_t meshVersion = 0;
    uint32_t areasVersion = 0;
    int mask = 0;
    dtQueryFilter filter;
  };
  CachedFilter filterCache_;
};

}  // namespace engine
