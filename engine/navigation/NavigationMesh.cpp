/*
 * Answers path, ray, nearest-point and edge queries on the built Detour mesh and translates
 * Detour's areas and references back into the engine's own. A query first snaps its point to a
 * polygon with FindNearest, then runs Detour from that polygon, under a filter that MakeFilter
 * filled. Until a build has set ready_, lookups find no polygon and the queries come back empty or
 * invalid. The const queries share pathScratch_ and cornerScratch_, so a result left there lasts
 * only until the next query that uses the same buffer.
 */
#include "engine/navigation/NavigationMesh.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace engine {

namespace {
// Detour takes points as float pointers; this relies on x, y and z lying next to each other in
// Vector3.
inline const float* F(const Vector3& v) { return &v.x; }
inline float* F(Vector3& v) { return &v.x; }
inline bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

NavigationMesh::NavigationMesh() = default;

NavigationMesh::~NavigationMesh() { Release(); }

// Runs on destruction, at the start of each build and when the Detour setup fails. The pointers
// are nulled so that a second call does nothing, and ready_ falls so that queries stop using them.
void NavigationMesh::Release() {
  dtFreeNavMeshQuery(query_);
  dtFreeNavMesh(nav_);
  query_ = nullptr;
  nav_ = nullptr;
  ready_ = false;
}

int NavigationMesh::TileCount() const {
  if (nav_ == nullptr) return 0;
  int n = 0;
  // The const pointer picks Detour's public getTile; the overload for a non-const mesh is private.
  // Slots without a header hold no tile.
  const dtNavMesh* nav = nav_;
  for (int i = 0; i < nav->getMaxTiles(); ++i) {
    const dtMeshTile* t = nav->getTile(i);
    if (t != nullptr && t->header != nullptr) ++n;
  }
  return n;
}

int NavigationMesh::PolygonCount() const {
  if (nav_ == nullptr) return 0;
  int n = 0;
  const dtNavMesh* nav = nav_;
  for (int i = 0; i < nav->getMaxTiles(); ++i) {
    const dtMeshTile* t = nav->getTile(i);
    // Detour stores each off-mesh link as a polygon too, so links are taken off to count walkable
    // surface only.
    if (t != nullptr && t->header != nullptr) n += t->header->polyCount - t->header->offMeshConCount;
  }
  return n;
}

// The costs are copied into the filter, so one made earlier does not follow later changes to the
// areas or links.
void NavigationMesh::MakeFilter(const NavigationAreas& areas, int areaMask, dtQueryFilter& out) const {
  for (int a = 0; a < NavigationAreas::kMaxAreas; ++a) out.setAreaCost(a, areas.AreaCost(a));
  for (std::size_t i = 0; i < links_.size(); ++i) {
    const int detourArea = i < linkDetourAreas_.size() ? linkDetourAreas_[i] : 0;
    if (detourArea < kFirstCostArea) continue;
    const float length = std::max(glm::distance(links_[i].start, links_[i].end), 0.01f);
    // Detour charges distance times area cost, so the override is spread over the length: a link 4
    // long with an override of 10 gets 2.5 per unit. The floor of 0.01 avoids dividing by zero
    // when both ends coincide.
    out.setAreaCost(detourArea, links_[i].costOverride / length);
  }
  // Bit a of the mask admits area a, matching the flags BuildTile gives polygons and links.
  out.setIncludeFlags(static_cast<unsigned short>(static_cast<unsigned int>(areaMask) & 0xffffu));
  out.setExcludeFlags(0);
}

Vector3 NavigationMesh::SearchExtents() const {
  // A radius of 0.5 and a height of 2 give half sizes of 1, 2, 1; the minimums keep the box usable
  // for tiny agents.
  const float r = std::max(settings_.agentRadius * 2.0f, 0.5f);
  return Vector3(r, std::max(settings_.agentHeight, 1.0f), r);
}

dtPolyRef NavigationMesh::FindNearest(const Vector3& p, const Vector3& halfExtents, const dtQueryFilter& filter,
                                      Vector3& nearest) const {
  if (!ready_ || !Finite(p) || !Finite(halfExtents)) return 0;
  dtPolyRef ref = 0;
  if (dtStatusFailed(query_->findNearestPoly(F(p), F(halfExtents), &filter, &ref, F(nearest)))) return 0;
  return ref;
}

dtPolyRef NavigationMesh::FindNearestAnywhere(const Vector3& p, const dtQueryFilter& filter, Vector3& nearest) const {
  if (!ready_ || !Finite(p)) return 0;
  const Vector3 span = geometry_.BoundsMax() - geometry_.BoundsMin();
  // The largest side of the bounds plus the distance to their centre: a box of this half size
  // around p covers the whole mesh, however far away p lies.
  const float reach = std::max({span.x, span.y, span.z}) + glm::distance(p, (geometry_.BoundsMin() + geometry_.BoundsMax()) * 0.5f);
  Vector3 ext = SearchExtents();
  for (;;) {
    if (const dtPolyRef ref = FindNearest(p, ext, filter, nearest)) return ref;
    if (ext.x >= reach && ext.y >= reach) return 0;
    // Growing by four keeps the number of searches low, and the cap at reach makes the loop end:
    // once the box has that size and still finds nothing, the filter admits no polygon.
    ext = glm::min(ext * 4.0f, Vector3(reach));
  }
}

int NavigationMesh::AreaOf(dtPolyRef ref) const {
  unsigned char area = 0;
  if (!ready_ || dtStatusFailed(nav_->getPolyArea(ref, &area))) return -1;
  // Ids from here on only carry a cost, so the area is read from the link's record instead.
  if (area >= kFirstCostArea) {
    const NavigationLinkRecord* l = LinkOf(ref);
    return l != nullptr ? l->area : 0;
  }
  return area;
}

const NavigationLinkRecord* NavigationMesh::LinkOf(dtPolyRef ref) const {
  if (!ready_) return nullptr;
  const dtOffMeshConnection* con = nav_->getOffMeshConnectionByRef(ref);
  // userId is the index into links_ that BuildTile stored, so the order of links_ must not change
  // while tiles refer to it.
  if (con == nullptr || con->userId >= links_.size()) return nullptr;
  return &links_[con->userId];
}

PathStatus NavigationMesh::FindPolygonPath(const Vector3& from, const Vector3& to, const dtQueryFilter& filter,
                                           dtPolyRef* path, int maxPath, int& count, Vector3& startPos,
                                           Vector3& endPos) const {
  count = 0;
  if (!ready_) return PathStatus::INVALID;
  const dtPolyRef startRef = FindNearest(from, SearchExtents(), filter, startPos);
  if (startRef == 0) return PathStatus::INVALID;
  return FindPolygonPathFrom(startRef, startPos, to, filter, path, maxPath, count, endPos);
}

PathStatus NavigationMesh::FindPolygonPathFrom(dtPolyRef startRef, const Vector3& startPos, const Vector3& to,
                                               const dtQueryFilter& filter, dtPolyRef* path, int maxPath, int& count,
                                               Vector3& endPos) const {
  count = 0;
  if (!ready_ || startRef == 0) return PathStatus::INVALID;
  Vector3 endNearest;
  bool endOffMesh = false;
  dtPolyRef endRef = FindNearest(to, SearchExtents(), filter, endNearest);
  if (endRef == 0) {
    // Far from the mesh: head for the mesh point nearest to it.
    endRef = FindNearestAnywhere(to, filter, endNearest);
    endOffMesh = true;
    if (endRef == 0) return PathStatus::INVALID;
  }
  const dtStatus st = query_->findPath(startRef, endRef, F(startPos), F(endNearest), &filter, path, &count, maxPath);
  if (dtStatusFailed(st) || count == 0) {
    count = 0;
    return PathStatus::INVALID;
  }
  // When the goal cannot be reached, or the path is cut at maxPath, Detour still succeeds but the
  // last polygon is another one than endRef.
  const bool reached = path[count - 1] == endRef;
  if (reached) {
    endPos = endNearest;
  } else {
    // Detour ends at the polygon nearest the goal it could reach: stop at its closest point.
    query_->closestPointOnPoly(path[count - 1], F(endNearest), F(endPos), nullptr);
  }
  // A goal away from the mesh stays PARTIAL even when its nearest mesh point was reached.
  return (!reached || endOffMesh) ? PathStatus::PARTIAL : PathStatus::COMPLETE;
}

bool NavigationMesh::CalculatePath(const Vector3& from, const Vector3& to, const dtQueryFilter& filter,
                                   NavigationPath& out) const {
  out.Clear();
  Vector3 startPos;
  const dtPolyRef startRef = ready_ ? FindNearest(from, SearchExtents(), filter, startPos) : 0;
  if (startRef == 0) return false;
  return CalculatePathFrom(startRef, startPos, to, filter, out);
}

bool NavigationMesh::CalculatePathFrom(dtPolyRef startRef, const Vector3& startPos, const Vector3& to,
                                       const dtQueryFilter& filter, NavigationPath& out) const {
  out.Clear();
  int count = 0;
  Vector3 endPos;
  const PathStatus status =
      FindPolygonPathFrom(startRef, startPos, to, filter, pathScratch_.data(), kMaxPathPolys, count, endPos);
  if (status == PathStatus::INVALID) return false;
  int corners = 0;
  // Pulls the polygon corridor tight into corner points. Both ends must lie on the corridor's
  // first and last polygon, which is why endPos is used here and not `to`.
  if (dtStatusFailed(query_->findStraightPath(F(startPos), F(endPos), pathScratch_.data(), count,
                                              cornerScratch_.data(), nullptr, nullptr, &corners, kMaxCorners, 0)) ||
      corners == 0) {
    return false;
  }
  out.status = status;
  out.corners.resize(static_cast<std::size_t>(corners));
  for (int i = 0; i < corners; ++i) {
    out.corners[i] = Vector3(cornerScratch_[i * 3], cornerScratch_[i * 3 + 1], cornerScratch_[i * 3 + 2]);
  }
  return true;
}

std::optional<NavigationHit> NavigationMesh::SamplePosition(const Vector3& p, float maxDistance,
                                                            const dtQueryFilter& filter) const {
  // Written as a negation so that a NaN distance is refused as well.
  if (!ready_ || !(maxDistance >= 0.0f)) return std::nullopt;
  Vector3 nearest;
  const dtPolyRef ref = FindNearest(p, Vector3(maxDistance), filter, nearest);
  if (ref == 0) return std::nullopt;
  const float d = glm::distance(p, nearest);
  // The search covers a box, whose corners lie beyond maxDistance: with 1, a point off by 0.9 on
  // both x and z is 1.27 away and is dropped.
  if (d > maxDistance) return std::nullopt;
  NavigationHit hit;
  hit.hit = true;
  hit.position = nearest;
  hit.normal = Vector3(0.0f, 1.0f, 0.0f);
  hit.distance = d;
  const int area = AreaOf(ref);
  hit.mask = area >= 0 ? (1 << area) : 0;
  return hit;
}

NavigationHit NavigationMesh::Raycast(const Vector3& from, const Vector3& to, const dtQueryFilter& filter) const {
  NavigationHit hit;
  // Starts out as blocked at `from`, which is the answer when the start is off the mesh or the
  // target is not finite.
  hit.hit = true;
  hit.position = from;
  Vector3 start;
  const dtPolyRef startRef = FindNearest(from, SearchExtents(), filter, start);
  if (startRef == 0 || !Finite(to)) return hit;
  float t = 0.0f;
  Vector3 normal(0.0f);
  int n = 0;
  query_->raycast(startRef, F(start), F(to), &filter, &t, F(normal), pathScratch_.data(), &n, kMaxPathPolys);
  const dtPolyRef last = n > 0 ? pathScratch_[n - 1] : startRef;
  // Detour reports a t beyond 1 when no wall was met. Otherwise t is the fraction travelled: from
  // x 0 to x 10 with t 0.4 the hit is at x 4.
  if (t >= 1.0f) {
    hit.hit = false;
    hit.position = to;
  } else {
    hit.position = start + (to - start) * t;
    hit.normal = normal;
  }
  float h = hit.position.y;
  // The ray follows the surface and not the straight line in height, so y is taken from the last
  // polygon crossed.
  if (dtStatusSucceed(query_->getPolyHeight(last, F(hit.position), &h))) hit.position.y = h;
  hit.distance = glm::distance(start, hit.position);
  const int area = AreaOf(last);
  hit.mask = area >= 0 ? (1 << area) : 0;
  return hit;
}

std::optional<NavigationHit> NavigationMesh::FindClosestEdge(const Vector3& p, const dtQueryFilter& filter) const {
  Vector3 start;
  const dtPolyRef startRef = FindNearest(p, SearchExtents(), filter, start);
  if (startRef == 0) return std::nullopt;
  const Vector3 span = geometry_.BoundsMax() - geometry_.BoundsMin();
  float dist = 0.0f;
  Vector3 pos(0.0f), normal(0.0f);
  // The radius exceeds the diagonal of the bounds, so distance alone does not keep a wall from
  // being found.
  if (dtStatusFailed(query_->findDistanceToWall(startRef, F(start), glm::length(span) + 1.0f, &filter, &dist, F(pos),
                                                F(normal)))) {
    return std::nullopt;
  }
  NavigationHit hit;
  hit.hit = true;
  hit.position = pos;
  hit.normal = normal;
  hit.distance = dist;
  const int area = AreaOf(startRef);
  hit.mask = area >= 0 ? (1 << area) : 0;
  return hit;
}

float NavigationMesh::StraightDistance(const Vector3& from, const Vector3& to, const dtPolyRef* path, int count) const {
  if (!ready_ || count <= 0) return 0.0f;
  int corners = 0;
  if (dtStatusFailed(query_->findStraightPath(F(from), F(to), path, count, cornerScratch_.data(), nullptr, nullptr,
                                              &corners, kMaxCorners, 0))) {
    // Without a straight path the direct distance stands in, which is a lower bound.
    return glm::distance(from, to);
  }
  float total = 0.0f;
  Vector3 prev = from;
  for (int i = 0; i < corners; ++i) {
    const Vector3 c(cornerScratch_[i * 3], cornerScratch_[i * 3 + 1], cornerScratch_[i * 3 + 2]);
    // Corners (0,0,0), (3,0,0), (3,0,4) from the origin add 0 + 3 + 4 = 7; the first corner is the
    // start itself.
    total += glm::distance(prev, c);
    prev = c;
  }
  return total;
}

}  // namespace engine
