// The off-mesh links a build makes itself: drops from ledges and jumps across gaps, both found
// along the mesh's outer edges.
#include <algorithm>
#include <cmath>

#include "engine/navigation/NavigationMesh.h"

namespace engine {

namespace {

// Segment p..q against triangle a, b, c from either side (Moller-Trumbore).
bool SegmentCrossesTriangle(const Vector3& p, const Vector3& q, const Vector3& a, const Vector3& b, const Vector3& c) {
  const Vector3 d = q - p;
  const Vector3 e1 = b - a;
  const Vector3 e2 = c - a;
  const Vector3 h = glm::cross(d, e2);
  const float det = glm::dot(e1, h);
  if (std::fabs(det) < 1e-12f) return false;  // parallel to the triangle's plane
  const float f = 1.0f / det;
  const Vector3 s = p - a;
  const float u = f * glm::dot(s, h);
  if (u < 0.0f || u > 1.0f) return false;
  const Vector3 qv = glm::cross(s, e1);
  const float v = f * glm::dot(d, qv);
  if (v < 0.0f || u + v > 1.0f) return false;
  const float t = f * glm::dot(e2, qv);
  return t >= 0.0f && t <= 1.0f;
}

// One way, from the edge to where the agent lands, in the jump area.
NavigationLinkRecord GeneratedLink(const Vector3& start, const Vector3& end, LinkType type) {
  NavigationLinkRecord r;
  r.start = start;
  r.end = end;
  r.biDirectional = false;
  r.area = NavigationAreas::kJump;
  r.linkType = type;
  return r;
}

}  // namespace

void NavigationMesh::ForEachBorderSample(float spacing,
                                         const std::function<void(const Vector3& start, const Vector3& outward)>& visit) const {
  const NavigationBuildSettings& s = settings_;
  const dtNavMesh* nav = nav_;
  for (int ti = 0; ti < nav->getMaxTiles(); ++ti) {
    const dtMeshTile* tile = nav->getTile(ti);
    if (tile == nullptr || tile->header == nullptr) continue;
    for (int pi = 0; pi < tile->header->polyCount; ++pi) {
      const dtPoly& poly = tile->polys[pi];
      if (poly.getType() == DT_POLYTYPE_OFFMESH_CONNECTION) continue;
      Vector3 centre(0.0f);
      for (int k = 0; k < poly.vertCount; ++k) centre += Vector3(tile->verts[poly.verts[k] * 3], 0.0f, tile->verts[poly.verts[k] * 3 + 2]);
      centre /= static_cast<float>(poly.vertCount);
      for (int j = 0; j < poly.vertCount; ++j) {
        if (poly.neis[j] != 0) continue;  // shared with a polygon here or in the next tile
        const float* a = &tile->verts[poly.verts[j] * 3];
        const float* b = &tile->verts[poly.verts[(j + 1) % poly.vertCount] * 3];
        const Vector3 va(a[0], a[1], a[2]), vb(b[0], b[1], b[2]);
        const Vector3 edge = vb - va;
        const float len = glm::length(Vector3(edge.x, 0.0f, edge.z));
        if (len < s.agentRadius) continue;
        Vector3 outward = glm::normalize(Vector3(edge.z, 0.0f, -edge.x));
        if (glm::dot(outward, (va + vb) * 0.5f - centre) < 0.0f) outward = -outward;
        const int samples = std::max(1, static_cast<int>(len / spacing));
        for (int k = 0; k < samples; ++k) {
          visit(glm::mix(va, vb, (static_cast<float>(k) + 0.5f) / static_cast<float>(samples)), outward);
        }
      }
    }
  }
}

void NavigationMesh::GenerateDropDowns(std::vector<NavigationLinkRecord>& out) const {
  const NavigationBuildSettings& s = settings_;
  // The lower mesh keeps an agent radius from the ledge's face, the upper one from its edge.
  const float reach = s.agentRadius * 2.0f + s.cellSize * 2.0f;
  // Search only between a climb and the drop height below the edge.
  const float halfSpan = (s.dropHeight - s.agentClimb) * 0.5f;
  const Vector3 ext(s.agentRadius, halfSpan, s.agentRadius);
  dtQueryFilter filter;
  ForEachBorderSample(std::max(s.dropLinkSpacing, s.cellSize), [&](const Vector3& start, const Vector3& outward) {
    const Vector3 probe = start + outward * reach;
    const Vector3 centreBelow(probe.x, start.y - s.agentClimb - halfSpan, probe.z);
    Vector3 landing;
    dtPolyRef ref = 0;
    if (dtStatusFailed(query_->findNearestPoly(&centreBelow.x, &ext.x, &filter, &ref, &landing.x)) || ref == 0) return;
    const float drop = start.y - landing.y;
    if (drop <= s.agentClimb || drop > s.dropHeight) return;
    out.push_back(GeneratedLink(start, landing, LinkType::DROP_DOWN));
  });
}

void NavigationMesh::GenerateJumpAcross(std::vector<NavigationLinkRecord>& out) const {
  const NavigationBuildSettings& s = settings_;
  // Each side of a gap keeps an agent radius from its edge, so the two meshes lie that much
  // further apart than the gap itself.
  const float nearest = s.agentRadius * 2.0f + s.cellSize * 2.0f;
  const float farthest = nearest + s.jumpDistance;
  const Vector3 ext(s.cellSize, s.agentClimb, s.cellSize);
  const Vector3 lift(0.0f, s.agentHeight * 0.5f, 0.0f);
  dtQueryFilter filter;
  ForEachBorderSample(std::max(s.jumpLinkSpacing, s.cellSize), [&](const Vector3& start, const Vector3& outward) {
    for (float d = nearest; d <= farthest; d += s.cellSize) {
      const Vector3 probe = start + outward * d;
      Vector3 landing;
      dtPolyRef ref = 0;
      if (dtStatusFailed(query_->findNearestPoly(&probe.x, &ext.x, &filter, &ref, &landing.x)) || ref == 0) continue;
      // Detour picks polygons by their rounded bounds: the nearest point may lie outside the box.
      if (glm::length(Vector3(landing.x - probe.x, 0.0f, landing.z - probe.z)) > s.cellSize) continue;
      // The first surface across is the one jumped to; a wall or pillar between rules it out.
      if (std::fabs(landing.y - start.y) > s.agentClimb || LineBlocked(start + lift, landing + lift)) return;
      out.push_back(GeneratedLink(start, landing, LinkType::JUMP_ACROSS));
      return;
    }
  });
}

bool NavigationMesh::LineBlocked(const Vector3& a, const Vector3& b) const {
  const float minX = std::min(a.x, b.x), maxX = std::max(a.x, b.x);
  const float minZ = std::min(a.z, b.z), maxZ = std::max(a.z, b.z);
  const float* v = geometry_.Vertices().data();
  const int* tris = geometry_.Triangles().data();
  for (int i = 0; i < geometry_.TriangleCount(); ++i) {
    const float* box = &triBounds_[static_cast<std::size_t>(i) * 4];
    if (box[2] < minX || box[0] > maxX || box[3] < minZ || box[1] > maxZ) continue;
    const float* p0 = &v[tris[i * 3] * 3];
    const float* p1 = &v[tris[i * 3 + 1] * 3];
    const float* p2 = &v[tris[i * 3 + 2] * 3];
    if (SegmentCrossesTriangle(a, b, Vector3(p0[0], p0[1], p0[2]), Vector3(p1[0], p1[1], p1[2]),
                               Vector3(p2[0], p2[1], p2[2]))) {
      return true;
    }
  }
  return false;
}

}  // namespace engine
