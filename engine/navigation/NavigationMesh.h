#pragma once
// One built navigation mesh: Recast tiles in a Detour mesh, its query object, the links and
// carved volumes built into it, and the queries everything else goes through.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "engine/navigation/NavigationAreas.h"
#include "engine/navigation/NavigationBuildSettings.h"
#include "engine/navigation/NavigationCarve.h"
#include "engine/navigation/NavigationGeometry.h"
#include "engine/navigation/NavigationHit.h"
#include "engine/navigation/NavigationLinkRecord.h"
#include "engine/navigation/NavigationPath.h"

namespace engine {

class NavigationMesh {
 public:
  static constexpr int kMaxPathPolys = 512;
  static constexpr int kMaxCorners = 256;
  // Detour area ids from here on are links with their own cost.
  static constexpr int kFirstCostArea = NavigationAreas::kMaxAreas;

  NavigationMesh();
  ~NavigationMesh();
  NavigationMesh(const NavigationMesh&) = delete;
  NavigationMesh& operator=(const NavigationMesh&) = delete;

  // Builds every tile. False (and a logged error) when nothing walkable came out.
  bool Build(const NavigationBuildSettings& settings, NavigationGeometry geometry,
             std::vector<NavigationLinkRecord> links, std::vector<NavigationCarve> carves);
  bool IsReady() const { return ready_; }
  double BuildMilliseconds() const { return buildMs_; }
  int TileCount() const;
  int PolygonCount() const;

  // Replace the carved volumes or the links and rebuild the tiles that changed. The link list
  // must hold the same links in the same order (a new set of links needs a new build).
  bool UpdateCarves(const std::vector<NavigationCarve>& carves, float tolerance);
  bool UpdateLinks(const std::vector<NavigationLinkRecord>& links);
  // Authored links first, then the ones the build made (drop-downs, then jumps across gaps).
  const std::vector<NavigationLinkRecord>& Links() const { return links_; }
  std::size_t AuthoredLinkCount() const { return authoredLinks_; }
  const std::vector<NavigationCarve>& Carves() const { return carves_; }
  // Bumped whenever tiles are replaced: polygon references taken before may have gone stale.
  uint32_t Version() const { return version_; }

  const NavigationBuildSettings& Settings() const { return settings_; }
  dtNavMesh* Detour() const { return nav_; }
  dtNavMeshQuery* Query() const { return query_; }

  // ---- Filters and polygons ---------------------------------------------------------------
  void MakeFilter(const NavigationAreas& areas, int areaMask, dtQueryFilter& out) const;
  // Half size of the box searched for the polygon under a point.
  Vector3 SearchExtents() const;
  // The polygon nearest to p within `halfExtents`; 0 when none.
  dtPolyRef FindNearest(const Vector3& p, const Vector3& halfExtents, const dtQueryFilter& filter,
                        Vector3& nearest) const;
  // As FindNearest, widening the search until the whole mesh is covered.
  dtPolyRef FindNearestAnywhere(const Vector3& p, const dtQueryFilter& filter, Vector3& nearest) const;
  // Our area index of a polygon or link; -1 for a stale reference.
  int AreaOf(dtPolyRef ref) const;
  // The link record of an off-mesh connection polygon, or null.
  const NavigationLinkRecord* LinkOf(dtPolyRef ref) const;

  // ---- Queries ----------------------------------------------------------------------------
  // Polygons from the one under `from` towards `to`. `endPos` gets the reachable point
  // nearest to `to`. INVALID leaves `count` at 0.
  PathStatus FindPolygonPath(const Vector3& from, const Vector3& to, const dtQueryFilter& filter,
                             dtPolyRef* path, int maxPath, int& count, Vector3& startPos, Vector3& endPos) const;
  // The same from a point known to lie on polygon `startRef` (an agent's own spot), which saves
  // looking the start up.
  PathStatus FindPolygonPathFrom(dtPolyRef startRef, const Vector3& startPos, const Vector3& to,
                                 const dtQueryFilter& filter, dtPolyRef* path, int maxPath, int& count,
                                 Vector3& endPos) const;
  bool CalculatePath(const Vector3& from, const Vector3& to, const dtQueryFilter& filter, NavigationPath& out) const;
  bool CalculatePathFrom(dtPolyRef startRef, const Vector3& startPos, const Vector3& to, const dtQueryFilter& filter,
                         NavigationPath& out) const;
  std::optional<NavigationHit> SamplePosition(const Vector3& p, float maxDistance, const dtQueryFilter& filter) const;
  NavigationHit Raycast(const Vector3& from, const Vector3& to, const dtQueryFilter& filter) const;
  std::optional<NavigationHit> FindClosestEdge(const Vector3& p, const dtQueryFilter& filter) const;
  // Length of the shortest way from `from` to `to` along a polygon path.
  float StraightDistance(const Vector3& from, const Vector3& to, const dtPolyRef* path, int count) const;
  // Room for a polygon path of kMaxPathPolys, shared by everything that plans on this mesh.
  dtPolyRef* PathScratch() const { return pathScratch_.data(); }

 private:
  struct TileCoord {
    int x, y;
  };
  bool InitDetour();
  void Release();
  // Rebuilds (or removes) one tile; false when Recast failed.
  bool BuildTile(int tx, int ty);
  void MarkTilesTouching(const Vector3& bmin, const Vector3& bmax, std::vector<uint8_t>& marks) const;
  bool RebuildMarked(const std::vector<uint8_t>& marks);
  void AssignCostAreas();
  // Points along the mesh's outer edges, one per `spacing`, with the edge's outward direction.
  void ForEachBorderSample(float spacing, const std::function<void(const Vector3& start, const Vector3& outward)>& visit) const;
  // Drop-down links from the mesh's outer edges to the surfaces below them.
  void GenerateDropDowns(std::vector<NavigationLinkRecord>& out) const;
  // Jump-across links from the mesh's outer edges over gaps to the first surface beyond.
  void GenerateJumpAcross(std::vector<NavigationLinkRecord>& out) const;
  // Whether any triangle of the build geometry crosses the segment from `a` to `b`.
  bool LineBlocked(const Vector3& a, const Vector3& b) const;

  NavigationBuildSettings settings_;
  NavigationGeometry geometry_;
  std::vector<int> recastAreas_;  // per triangle, after the slope test
  std::vector<float> triBounds_;  // min x, min z, max x, max z per triangle
  std::vector<NavigationLinkRecord> links_;
  std::size_t authoredLinks_ = 0;
  std::vector<int> linkDetourAreas_;
  std::vector<NavigationCarve> carves_;
  dtNavMesh* nav_ = nullptr;
  dtNavMeshQuery* query_ = nullptr;
  Vector3 origin_{0.0f};
  float tileWorld_ = 1.0f;
  int tilesX_ = 0;
  int tilesY_ = 0;
  bool ready_ = false;
  double buildMs_ = 0.0;
  uint32_t version_ = 1;
  mutable std::vector<dtPolyRef> pathScratch_;
  mutable std::vector<float> cornerScratch_;
  mutable std::vector<uint8_t> marks_;
};

}  // namespace engine
