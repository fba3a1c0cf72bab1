// Building the mesh's tiles with Recast.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <fmt/format.h>

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "engine/core/Log.h"
#include "engine/navigation/NavigationMesh.h"

namespace engine {

namespace {

// Owns the intermediate Recast objects of one tile, so each early return in BuildTile frees what
// was allocated so far. Recast's free functions accept null, which covers the stages not reached.
struct RecastScratch {
  rcHeightfield* solid = nullptr;
  rcCompactHeightfield* chf = nullptr;
  rcContourSet* cset = nullptr;
  rcPolyMesh* pmesh = nullptr;
  rcPolyMeshDetail* dmesh = nullptr;
  ~RecastScratch() {
    rcFreeHeightField(solid);
    rcFreeCompactHeightfield(chf);
    rcFreeContourSet(cset);
    rcFreePolyMesh(pmesh);
    rcFreePolyMeshDetail(dmesh);
  }
};

// Rounds up to a power of two by filling all bits below the highest one: 5 becomes 4, then 7, then
// 8. The decrement first keeps exact powers as they are. Needs v of at least 1.
unsigned int NextPow2(unsigned int v) {
  v--;
  v |= v >> 1;
  v |= v >> 2;
  v |= v >> 4;
  v |= v >> 8;
  v |= v >> 16;
  return v + 1;
}

// Rounds down, so it is exact only for powers of two: 8 gives 3, and 1 gives 0.
unsigned int Log2(unsigned int v) {
  unsigned int r = 0;
  while (v > 1) {
    v >>= 1;
    ++r;
  }
  return r;
}

// Recast keeps 0 for "not walkable": our area a travels as a + 1 until the polygons are made.
unsigned char RecastArea(int area) {
  // Area 3 becomes 4. Unknown areas and kNotWalkable become the null area, so such triangles still
  // take up space as obstacles but carry no polygons.
  if (area < 0 || area >= NavigationAreas::kMaxAreas || area == NavigationAreas::kNotWalkable) return RC_NULL_AREA;
  return static_cast<unsigned char>(area + 1);
}

}  // namespace

bool NavigationMesh::Build(const NavigationBuildSettings& settings, NavigationGeometry geometry,
                           std::vector<NavigationLinkRecord> links, std::vector<NavigationCarve> carves) {
  const auto t0 = std::chrono::steady_clock::now();
  // The old mesh goes first: after a failure the object is not ready, rather than answering from a
  // mesh that no longer matches its settings and geometry.
  Release();
  settings_ = settings;
  // Kept after the build, since later carve and link updates rasterize the affected tiles again
  // from it.
  geometry_ = std::move(geometry);
  links_ = std::move(links);
  authoredLinks_ = links_.size();
  carves_ = std::move(carves);
  // The negated comparisons also refuse NaN.
  if (!(settings_.cellSize > 0.0f) || !(settings_.cellHeight > 0.0f) || settings_.tileSize < 8 ||
      !(settings_.agentRadius >= 0.0f) || !(settings_.agentHeight > 0.0f)) {
    Log::Error("Navigation mesh settings are out of range (cell size, cell height, tile size of at least 8, agent size)");
    return false;
  }
  if (geometry_.Empty()) {
    Log::Error("Navigation mesh has no walkable geometry to build from");
    return false;
  }

  // Slope test once for all triangles; per-triangle bounds for picking a tile's triangles.
  const int nt = geometry_.TriangleCount();
  recastAreas_.resize(nt);
  for (int i = 0; i < nt; ++i) recastAreas_[i] = RecastArea(geometry_.Areas()[i]);
  {
    std::vector<unsigned char> areas(nt);
    for (int i = 0; i < nt; ++i) areas[i] = static_cast<unsigned char>(recastAreas_[i]);
    rcContext ctx(false);
    // Only clears triangles steeper than agentSlope to the null area and leaves the others alone,
    // so their own area numbers survive. It works on bytes, hence the copy in and out of the int
    // array.
    rcClearUnwalkableTriangles(&ctx, settings_.agentSlope, geometry_.Vertices().data(),
                               static_cast<int>(geometry_.Vertices().size() / 3), geometry_.Triangles().data(), nt,
                               areas.data());
    for (int i = 0; i < nt; ++i) recastAreas_[i] = areas[i];
  }
  triBounds_.resize(static_cast<std::size_t>(nt) * 4);
  const float* v = geometry_.Vertices().data();
  const int* tris = geometry_.Triangles().data();
  for (int i = 0; i < nt; ++i) {
    // Bounds are taken on x and z only, because tiles split the ground plane and each spans the
    // full height.
    float minX = v[tris[i * 3] * 3], maxX = minX, minZ = v[tris[i * 3] * 3 + 2], maxZ = minZ;
    for (int k = 1; k < 3; ++k) {
      const float* p = &v[tris[i * 3 + k] * 3];
      minX = std::min(minX, p[0]);
      maxX = std::max(maxX, p[0]);
      minZ = std::min(minZ, p[2]);
      maxZ = std::max(maxZ, p[2]);
    }
    triBounds_[i * 4 + 0] = minX;
    triBounds_[i * 4 + 1] = minZ;
    triBounds_[i * 4 + 2] = maxX;
    triBounds_[i * 4 + 3] = maxZ;
  }

  // Must come before any tile: it sets the grid, the origin and the Detour mesh that BuildTile
  // uses. AssignCostAreas must too, as BuildTile reads a Detour area for each link it adds.
  if (!InitDetour()) return false;
  AssignCostAreas();

  for (int ty = 0; ty < tilesY_; ++ty) {
    for (int tx = 0; tx < tilesX_; ++tx) BuildTile(tx, ty);
  }
  // Links are not counted, so ready_ needs at least one walkable polygon. From here on the queries
  // answer.
  ready_ = PolygonCount() > 0;
  if (ready_) {
    // Both kinds are found on the mesh without generated links. Links are part of a tile's
    // data: the tiles where they start are built once more.
    std::vector<NavigationLinkRecord> generated;
    // Height differences up to agentClimb are walked as steps and need no link.
    if (settings_.dropHeight > settings_.agentClimb) GenerateDropDowns(generated);
    if (settings_.jumpDistance > 0.0f) GenerateJumpAcross(generated);
    if (!generated.empty()) {
      std::fill(marks_.begin(), marks_.end(), 0);
      for (const NavigationLinkRecord& d : generated) MarkTilesTouching(d.start, d.start, marks_);
      // Appended at the end, so the authored links keep their indices; tiles already built refer
      // to links by index, and UpdateLinks expects the authored ones in front.
      links_.insert(links_.end(), generated.begin(), generated.end());
      // The list has grown, so the areas must be assigned again before the rebuild, or BuildTile
      // would read past the end of linkDetourAreas_.
      AssignCostAreas();
      RebuildMarked(marks_);
    }
  }
  buildMs_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  if (!ready_) {
    Log::Error("Navigation mesh came out empty: no surface is walkable for the agent settings");
    return false;
  }
  ++version_;
  return true;
}

bool NavigationMesh::InitDetour() {
  origin_ = geometry_.BoundsMin();
  const Vector3 size = geometry_.BoundsMax() - geometry_.BoundsMin();
  // A tile of 64 cells of 0.25 is 16 units wide; bounds 40 units long need ceil(2.5) = 3 tiles.
  // The minimum of 1 covers bounds without extent.
  tileWorld_ = static_cast<float>(settings_.tileSize) * settings_.cellSize;
  tilesX_ = std::max(1, static_cast<int>(std::ceil(size.x / tileWorld_)));
  tilesY_ = std::max(1, static_cast<int>(std::ceil(size.z / tileWorld_)));
  // A grid of 3 by 2 has 6 tiles, rounded up to 8, so 3 bits. The cap of 14 bits allows 16384
  // tiles, and the check below catches grids that exceed it.
  const unsigned int tileBits = std::min(Log2(NextPow2(static_cast<unsigned int>(tilesX_ * tilesY_))), 14u);
  if ((1u << tileBits) < static_cast<unsigned int>(tilesX_ * tilesY_)) {
    Log::Error(fmt::format("Navigation mesh needs {} tiles, more than Detour can address; raise the tile size",
                           tilesX_ * tilesY_));
    return false;
  }
  // Tile and polygon share 22 bits, which leaves 10 of a 32-bit reference for the salt that
  // exposes stale references. More tiles therefore mean fewer polygons in each: 3 tile bits leave
  // 19, but 14 leave only 8, which is 256 polygons.
  const unsigned int polyBits = 22 - tileBits;
  dtNavMeshParams params{};
  params.orig[0] = origin_.x;
  params.orig[1] = origin_.y;
  params.orig[2] = origin_.z;
  params.tileWidth = tileWorld_;
  params.tileHeight = tileWorld_;
  params.maxTiles = static_cast<int>(1u << tileBits);
  params.maxPolys = static_cast<int>(1u << polyBits);
  nav_ = dtAllocNavMesh();
  query_ = dtAllocNavMeshQuery();
  // The number is the query's node limit. A path search that uses it up stops at the best polygon
  // so far, which FindPolygonPathFrom reports as PARTIAL.
  if (nav_ == nullptr || query_ == nullptr || dtStatusFailed(nav_->init(&params)) ||
      dtStatusFailed(query_->init(nav_, 4096))) {
    Log::Error("Navigation mesh could not be set up in Detour");
    Release();
    return false;
  }
  // Sized once here so that queries need not allocate; corners take three floats each.
  pathScratch_.resize(kMaxPathPolys);
  cornerScratch_.resize(kMaxCorners * 3);
  marks_.assign(static_cast<std::size_t>(tilesX_ * tilesY_), 0);
  return true;
}

void NavigationMesh::AssignCostAreas() {
  // Links with their own cost get Detour areas of their own, whose cost per unit of length
  // makes the whole link cost what was asked.
  linkDetourAreas_.assign(links_.size(), 0);
  int next = kFirstCostArea;
  for (std::size_t i = 0; i < links_.size(); ++i) {
    const NavigationLinkRecord& l = links_[i];
    linkDetourAreas_[i] = std::clamp(l.area, 0, NavigationAreas::kMaxAreas - 1);
    // A cost of 0 counts as an override; only negative values mean the area's own cost. With
    // overrides -1, 5, -1, 0 the second link gets kFirstCostArea and the fourth the id after it.
    if (l.costOverride >= 0.0f) {
      if (next < DT_MAX_AREAS) {
        linkDetourAreas_[i] = next++;
      } else {
        // The link keeps the clamped area set above, and MakeFilter then passes it over.
        Log::Warning("Navigation mesh: too many links with their own cost; the rest cost by their area");
      }
    }
  }
}

bool NavigationMesh::BuildTile(int tx, int ty) {
  if (nav_ == nullptr) return false;
  // Detour refuses to add a tile where one already sits, so the old one goes first. Its data is
  // freed by the mesh, as it was added with DT_TILE_FREE_DATA. Any return before addTile leaves
  // this square empty.
  if (const dtTileRef old = nav_->getTileRefAt(tx, ty, 0)) nav_->removeTile(old, nullptr, nullptr);

  const NavigationBuildSettings& s = settings_;
  rcConfig cfg{};
  cfg.cs = s.cellSize;
  cfg.ch = s.cellHeight;
  cfg.walkableSlopeAngle = s.agentSlope;
  // Rounding errs on the strict side: with cells of 0.3, a height of 2 needs 7 cells, a climb of
  // 0.5 allows 1, and a radius of 0.5 keeps 2 away from walls.
  cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
  cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
  cfg.maxEdgeLen = static_cast<int>(s.edgeMaxLength / cfg.cs);
  cfg.maxSimplificationError = s.edgeMaxError;
  // Converts world area to cells: 2 square units at a cell size of 0.25 are 32 cells.
  cfg.minRegionArea = static_cast<int>(s.minRegionArea / (cfg.cs * cfg.cs));
  cfg.mergeRegionArea = 400;
  // Detour's own limit per polygon; it refuses tile data with more.
  cfg.maxVertsPerPoly = 6;
  cfg.tileSize = s.tileSize;
  // The tile is voxelized with a margin so that erosion and regions near its edge see the
  // neighbour's ground and the seams match. A radius of 2 cells gives 5 a side, so 64 cells become
  // 74. MarkTilesTouching computes the same margin and must change along with it.
  cfg.borderSize = cfg.walkableRadius + 3;
  cfg.width = cfg.tileSize + cfg.borderSize * 2;
  cfg.height = cfg.tileSize + cfg.borderSize * 2;
  cfg.detailSampleDist = cfg.cs * 6.0f;
  cfg.detailSampleMaxError = cfg.ch;

  const float tileMinX = origin_.x + static_cast<float>(tx) * tileWorld_;
  const float tileMinZ = origin_.z + static_cast<float>(ty) * tileWorld_;
  const float pad = static_cast<float>(cfg.borderSize) * cfg.cs;
  cfg.bmin[0] = tileMinX - pad;
  // Recast rounds span tops up to whole cells: start half a cell low and take the half cell
  // off the finished tile, so surfaces come out within half a cell of the geometry (exact for
  // heights a whole number of cells apart).
  const float halfCell = cfg.ch * 0.5f;
  cfg.bmin[1] = geometry_.BoundsMin().y - halfCell;
  cfg.bmin[2] = tileMinZ - pad;
  cfg.bmax[0] = tileMinX + tileWorld_ + pad;
  cfg.bmax[1] = geometry_.BoundsMax().y + s.agentHeight;
  cfg.bmax[2] = tileMinZ + tileWorld_ + pad;

  rcContext ctx(false);
  RecastScratch r;
  r.solid = rcAllocHeightfield();
  if (r.solid == nullptr ||
      !rcCreateHeightfield(&ctx, *r.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
    Log::Error("Navigation mesh: out of memory for a tile's height field");
    return false;
  }
  const float* v = geometry_.Vertices().data();
  const int* tris = geometry_.Triangles().data();
  const int nt = geometry_.TriangleCount();
  bool any = false;
  for (int i = 0; i < nt; ++i) {
    const float* b = &triBounds_[i * 4];
    if (b[2] < cfg.bmin[0] || b[0] > cfg.bmax[0] || b[3] < cfg.bmin[2] || b[1] > cfg.bmax[2]) continue;
    // Null-area triangles go in too, since they block headroom and bury ground. Where spans merge
    // with tops within walkableClimb, Recast keeps the higher area number.
    rcRasterizeTriangle(&ctx, &v[tris[i * 3] * 3], &v[tris[i * 3 + 1] * 3], &v[tris[i * 3 + 2] * 3],
                        static_cast<unsigned char>(recastAreas_[i]), *r.solid, cfg.walkableClimb);
    any = true;
  }
  // Nothing to stand on is a valid result: the square stays without a tile.
  if (!any) return true;
  // This filter makes low obstacles walkable again, so it has to run before the two that take
  // spans away; run later, it could bring back ledges they had ruled out.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *r.solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *r.solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *r.solid);

  r.chf = rcAllocCompactHeightfield();
  if (r.chf == nullptr || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *r.solid, *r.chf)) {
    Log::Error("Navigation mesh: a tile's compact height field failed");
    return false;
  }
  rcFreeHeightField(r.solid);
  // Freed early because the compact field replaces it; nulled because the destructor frees it
  // again.
  r.solid = nullptr;

  // Carved volumes go in before the erosion, so the agent radius keeps agents clear of them.
  for (const NavigationCarve& c : carves_) {
    const Vector3 cmin = c.BoundsMin(), cmax = c.BoundsMax();
    if (cmax.x < cfg.bmin[0] || cmin.x > cfg.bmax[0] || cmax.z < cfg.bmin[2] || cmin.z > cfg.bmax[2]) continue;
    if (c.cylinder) {
      const float pos[3] = {c.center.x, c.minY, c.center.z};
      // Cylinders take a height above their base, while the convex footprint below takes a lowest
      // and a highest y.
      rcMarkCylinderArea(&ctx, pos, c.radius, c.maxY - c.minY, RC_NULL_AREA, *r.chf);
    } else {
      float verts[12];
      for (int k = 0; k < 4; ++k) {
        verts[k * 3 + 0] = c.footprint[k].x;
        verts[k * 3 + 1] = c.minY;
        verts[k * 3 + 2] = c.footprint[k].z;
      }
      rcMarkConvexPolyArea(&ctx, verts, 4, c.minY, c.maxY, RC_NULL_AREA, *r.chf);
    }
  }
  // The order is fixed: regions grow from the distance field, which must be measured on the area
  // left after erosion.
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *r.chf) || !rcBuildDistanceField(&ctx, *r.chf) ||
      !rcBuildRegions(&ctx, *r.chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) {
    Log::Error("Navigation mesh: a tile's regions failed");
    return false;
  }
  r.cset = rcAllocContourSet();
  if (r.cset == nullptr || !rcBuildContours(&ctx, *r.chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *r.cset)) {
    Log::Error("Navigation mesh: a tile's contours failed");
    return false;
  }
  // Ground can be present and still be eroded or carved away completely; that is no failure
  // either.
  if (r.cset->nconts == 0) return true;
  r.pmesh = rcAllocPolyMesh();
  if (r.pmesh == nullptr || !rcBuildPolyMesh(&ctx, *r.cset, cfg.maxVertsPerPoly, *r.pmesh)) {
    Log::Error("Navigation mesh: a tile's polygons failed");
    return false;
  }
  r.dmesh = rcAllocPolyMeshDetail();
  if (r.dmesh == nullptr ||
      !rcBuildPolyMeshDetail(&ctx, *r.pmesh, *r.chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *r.dmesh)) {
    Log::Error("Navigation mesh: a tile's detail mesh failed");
    return false;
  }
  if (r.pmesh->npolys == 0) return true;

  for (int i = 0; i < r.pmesh->npolys; ++i) {
    const int recastArea = r.pmesh->areas[i];
    // Undoes the shift of RecastArea: 4 is area 3 again, with flag 1 << 3 = 8, the bit MakeFilter
    // tests against the area mask.
    const int area = (recastArea >= 1 && recastArea <= NavigationAreas::kMaxAreas) ? recastArea - 1 : 0;
    r.pmesh->areas[i] = static_cast<unsigned char>(area);
    r.pmesh->flags[i] = static_cast<unsigned short>(1u << area);
  }

  // The links that start in this tile.
  std::vector<float> conVerts, conRad;
  std::vector<unsigned short> conFlags;
  std::vector<unsigned char> conAreas, conDir;
  std::vector<unsigned int> conIds;
  // Detour looks for ground within this distance of the link's ends, so it must not be zero when
  // the settings leave it unset.
  const float linkRadius = s.linkRadius > 0.0f ? s.linkRadius : std::max(s.agentRadius, s.cellSize);
  for (std::size_t i = 0; i < links_.size(); ++i) {
    const NavigationLinkRecord& l = links_[i];
    // The upper edges are excluded, so a link starting on the seam between two tiles goes into one
    // of them and not both.
    if (l.start.x < tileMinX || l.start.x >= tileMinX + tileWorld_ || l.start.z < tileMinZ ||
        l.start.z >= tileMinZ + tileWorld_) {
      continue;
    }
    conVerts.insert(conVerts.end(), {l.start.x, l.start.y, l.start.z, l.end.x, l.end.y, l.end.z});
    conRad.push_back(linkRadius);
    const int area = std::clamp(l.area, 0, NavigationAreas::kMaxAreas - 1);
    // Without flags no filter's include mask matches, so a link that is switched off stays in the
    // mesh but is not travelled. The flag comes from the link's real area, so area masks hold even
    // for links with a Detour area of their own.
    conFlags.push_back(l.activated ? static_cast<unsigned short>(1u << area) : 0);
    conAreas.push_back(static_cast<unsigned char>(linkDetourAreas_[i]));
    conDir.push_back(l.biDirectional ? DT_OFFMESH_CON_BIDIR : 0);
    // The index LinkOf uses to get back to the record.
    conIds.push_back(static_cast<unsigned int>(i));
  }

  dtNavMeshCreateParams params{};
  params.verts = r.pmesh->verts;
  params.vertCount = r.pmesh->nverts;
  params.polys = r.pmesh->polys;
  params.polyAreas = r.pmesh->areas;
  params.polyFlags = r.pmesh->flags;
  params.polyCount = r.pmesh->npolys;
  params.nvp = r.pmesh->nvp;
  params.detailMeshes = r.dmesh->meshes;
  params.detailVerts = r.dmesh->verts;
  params.detailVertsCount = r.dmesh->nverts;
  params.detailTris = r.dmesh->tris;
  params.detailTriCount = r.dmesh->ntris;
  params.offMeshConVerts = conVerts.data();
  params.offMeshConRad = conRad.data();
  params.offMeshConFlags = conFlags.data();
  params.offMeshConAreas = conAreas.data();
  params.offMeshConDir = conDir.data();
  params.offMeshConUserID = conIds.data();
  params.offMeshConCount = static_cast<int>(conIds.size());
  // Detour wants these in world units, unlike the cell counts in cfg.
  params.walkableHeight = s.agentHeight;
  params.walkableRadius = s.agentRadius;
  params.walkableClimb = s.agentClimb;
  params.tileX = tx;
  params.tileY = ty;
  params.tileLayer = 0;
  rcVcopy(params.bmin, r.pmesh->bmin);
  rcVcopy(params.bmax, r.pmesh->bmax);
  // Polygon vertices are stored in cells relative to bmin, so moving the bounds moves them along;
  // detail vertices are in world units and have to be lowered one by one.
  params.bmin[1] -= halfCell;
  params.bmax[1] -= halfCell;
  for (int i = 0; i < r.dmesh->nverts; ++i) r.dmesh->verts[i * 3 + 1] -= halfCell;
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;

  unsigned char* data = nullptr;
  int dataSize = 0;
  if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
    Log::Error("Navigation mesh: Detour refused a tile's data");
    return false;
  }
  // On success the mesh owns data and frees it with the tile; on failure it is still ours to free.
  if (dtStatusFailed(nav_->addTile(data, dataSize, DT_TILE_FREE_DATA, 0, nullptr))) {
    dtFree(data);
    Log::Error("Navigation mesh: Detour could not add a tile");
    return false;
  }
  return true;
}

void NavigationMesh::MarkTilesTouching(const Vector3& bmin, const Vector3& bmax, std::vector<uint8_t>& marks) const {
  // A tile's voxels reach a border beyond its square: volumes near an edge touch the neighbour.
  const float pad = (std::ceil(settings_.agentRadius / settings_.cellSize) + 3.0f) * settings_.cellSize;
  // With a margin of 1.25 and tiles of 16, a volume from x 15 to 15.5 reaches from 13.75 to 16.75
  // and marks tiles 0 and 1. Clamping drops what lies outside the grid. Marks are only added, so
  // callers clear them first and may gather several boxes.
  const int x0 = std::max(0, static_cast<int>(std::floor((bmin.x - pad - origin_.x) / tileWorld_)));
  const int x1 = std::min(tilesX_ - 1, static_cast<int>(std::floor((bmax.x + pad - origin_.x) / tileWorld_)));
  const int y0 = std::max(0, static_cast<int>(std::floor((bmin.z - pad - origin_.z) / tileWorld_)));
  const int y1 = std::min(tilesY_ - 1, static_cast<int>(std::floor((bmax.z + pad - origin_.z) / tileWorld_)));
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) marks[static_cast<std::size_t>(y * tilesX_ + x)] = 1;
  }
}

bool NavigationMesh::RebuildMarked(const std::vector<uint8_t>& marks) {
  bool any = false;
  for (int y = 0; y < tilesY_; ++y) {
    for (int x = 0; x < tilesX_; ++x) {
      if (marks[static_cast<std::size_t>(y * tilesX_ + x)] == 0) continue;
      BuildTile(x, y);
      any = true;
    }
  }
  // Raised once for the whole batch, after the tiles were replaced.
  if (any) ++version_;
  return any;
}

bool NavigationMesh::UpdateCarves(const std::vector<NavigationCarve>& carves, float tolerance) {
  if (!ready_) return false;
  std::fill(marks_.begin(), marks_.end(), 0);
  bool changed = false;
  // Volumes that went away or moved.
  for (const NavigationCarve& old : carves_) {
    const auto it = std::find_if(carves.begin(), carves.end(), [&](const NavigationCarve& c) { return c.source == old.source; });
    if (it == carves.end() || it->MovedFrom(old, tolerance)) {
      MarkTilesTouching(old.BoundsMin(), old.BoundsMax(), marks_);
      // The old place has to be filled in and the new one cut, so both are marked.
      if (it != carves.end()) MarkTilesTouching(it->BoundsMin(), it->BoundsMax(), marks_);
      changed = true;
    }
  }
  // New volumes.
  for (const NavigationCarve& c : carves) {
    const auto it = std::find_if(carves_.begin(), carves_.end(), [&](const NavigationCarve& o) { return o.source == c.source; });
    if (it == carves_.end()) {
      MarkTilesTouching(c.BoundsMin(), c.BoundsMax(), marks_);
      changed = true;
    }
  }
  if (!changed) return false;
  // Unchanged volumes keep the pose they were cut at, so slow drifts below the tolerance add up
  // to a re-cut instead of being lost.
  std::vector<NavigationCarve> next;
  next.reserve(carves.size());
  for (const NavigationCarve& c : carves) {
    const auto it = std::find_if(carves_.begin(), carves_.end(), [&](const NavigationCarve& o) { return o.source == c.source; });
    // With a tolerance of 0.1, a volume creeping 0.04 a call is compared at 0.04, 0.08 and then
    // 0.12 from its cut pose, and is cut again the third time.
    next.push_back(it != carves_.end() && !c.MovedFrom(*it, tolerance) ? *it : c);
  }
  // Must be in place before the rebuild, as BuildTile cuts whatever carves_ holds.
  carves_ = std::move(next);
  return RebuildMarked(marks_);
}

bool NavigationMesh::UpdateLinks(const std::vector<NavigationLinkRecord>& links) {
  if (!ready_ || links.size() != authoredLinks_) return false;
  std::fill(marks_.begin(), marks_.end(), 0);
  bool changed = false;
  for (std::size_t i = 0; i < links.size(); ++i) {
    // The stored record stays as it is when the difference is within tolerance, so small moves add
    // up here as well.
    if (links[i].SameAs(links_[i], 0.01f)) continue;
    // A link lives in the tile where it starts: the old tile has to lose it and the new one gain
    // it. The old start must be read before the record is overwritten.
    MarkTilesTouching(links_[i].start, links_[i].start, marks_);
    MarkTilesTouching(links[i].start, links[i].start, marks_);
    links_[i] = links[i];
    changed = true;
  }
  if (!changed) return false;
  // A changed area or cost alters the Detour areas, which the rebuilt tiles read.
  AssignCostAreas();
  return RebuildMarked(marks_);
}

}  // namespace engine
