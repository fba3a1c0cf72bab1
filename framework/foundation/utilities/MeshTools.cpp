/*
 * Builds triangle meshes and draws polylines. Arrays from a caller go straight into an existing
 * mesh, while cones and frustums all pass through one builder that computes two rings of vertices
 * with their normals and then has a helper join the rings by index. Straight lines are sampled
 * into a member buffer and handed to the curve drawer, which cuts them at an obstacle. That buffer
 * is the state kept between calls, so overlapping line draws on one instance would overwrite each
 * other's points.
 */
#include "framework/foundation/utilities/MeshTools.h"

#include <cmath>
#include <numbers>

#include "engine/core/DebugDraw.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace Daruvex::Utilities {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Appends one surface's triangles: two per ring position, or one where a ring is an apex.
// `base` is the index of the surface's first vertex; the inside is wound the other way.
void AddSurfaceTriangles(std::vector<int>& out, int n, int base, bool apexAtTop, bool apexAtBottom, bool inside) {
  // Corners are numbered within the surface: 0..n-1 is the ring at z = 0 and n..2n-1 the ring at z
  // = length. Adding `base` shifts them to where that surface starts in the shared vertex array.
  auto tri = [&](int a, int b, int c) {
    out.push_back(base + a);
    out.push_back(base + b);
    out.push_back(base + c);
  };
  for (int i = 0; i < n; ++i) {
    // The last step joins back to vertex 0, which closes the ring without a duplicate vertex.
    const int next = i + 1 < n ? i + 1 : 0;
    if (apexAtTop) {  // the ring at z = 0 is a point
      inside ? tri(i, n + i, n + next) : tri(n + i, i, n + next);
    } else if (apexAtBottom) {  // the ring at z = length is a point
      inside ? tri(next, i, n + i) : tri(i, next, n + i);
    } else if (inside) {
      tri(next, i, n + i);
      tri(n + i, n + next, next);
    } else {
      // For n = 4 and i = 3, next is 0, giving (3, 0, 7) and (4, 7, 0). With a positive length the
      // right-hand cross product of this order points away from the axis, in agreement with the
      // outside normals.
      tri(i, next, n + i);
      tri(n + next, n + i, next);
    }
  }
}

}  // namespace

void MeshTools::MakeMesh(engine::Mesh* mesh, std::span<const engine::Vector3> verts, std::span<const int> triangles,
                         std::span<const engine::Vector2> uvs, std::span<const engine::Color> colors) {
  // A rejected call returns before Clear, so the mesh keeps its former contents. Indices are
  // passed on unchecked; the caller must keep them within `verts`.
  if (mesh == nullptr || verts.size() < 3 || triangles.empty()) return;
  mesh->Clear();
  mesh->SetVertices(verts);
  mesh->SetTriangles(triangles);
  if (!uvs.empty()) mesh->SetUvs(uvs);
  if (!colors.empty()) mesh->SetColors(colors);
  mesh->RecalculateBounds();
  mesh->RecalculateNormals();
  mesh->RecalculateTangents();
}

void MeshTools::MakeMesh(engine::MeshFilter* meshFilter, std::span<const engine::Vector3> verts,
                         std::span<const int> triangles, std::span<const engine::Vector2> uvs,
                         std::span<const engine::Color> colors) {
  if (meshFilter == nullptr) return;
  MakeMesh(&meshFilter->GetMesh(), verts, triangles, uvs, colors);
}

std::shared_ptr<engine::Mesh> MeshTools::MakeConeByAngle(float openingAngle, float length, int numVertices,
                                                         bool outside, bool inside) {
  // The opening angle spans the whole cone, hence the half: 90 degrees at length 2 gives tan(45) *
  // 2 = 2.
  const float radius = std::tan(openingAngle * kPi / 180.0f * 0.5f) * length;
  return MakeConeOrFrustum(numVertices, 0.0f, radius, length, 0.0f, outside, inside);
}

std::shared_ptr<engine::Mesh> MeshTools::MakeConeByRadius(float bottomRadius, float length, int numVertices,
                                                          bool outside, bool inside) {
  return MakeConeOrFrustum(numVertices, 0.0f, bottomRadius, length, 0.0f, outside, inside);
}

std::shared_ptr<engine::Mesh> MeshTools::MakeFrustum(int numVertices, float radiusTop, float radiusBottom,
                                                     float length, bool outside, bool inside) {
  return MakeConeOrFrustum(numVertices, radiusTop, radiusBottom, length, 0.0f, outside, inside);
}

std::shared_ptr<engine::Mesh> MeshTools::MakeConeOrFrustum(int numVertices, float radiusTop, float radiusBottom,
                                                           float length, float /*openingAngle*/, bool outside,
                                                           bool inside) {
  auto mesh = std::make_shared<engine::Mesh>();
  const int surfaces = (outside ? 1 : 0) + (inside ? 1 : 0);
  if (numVertices <= 0 || surfaces == 0) return mesh;

  const int n = numVertices;
  const int ring = 2 * n;  // vertices of one surface
  // With n = 10 and both surfaces, the outside takes vertices 0..19 and the inside 20..39; an
  // inside surface alone starts at 0.
  const int insideStart = outside ? ring : 0;
  const float r0 = radiusTop;
  const float r1 = radiusBottom;
  // A length of 0 makes the wall flat (a slope of 90 degrees) rather than a division by zero.
  const float slope = length != 0.0f ? std::atan((r1 - r0) / length) : std::atan2(r1 - r0, 0.0f);
  // The wall's tilt splits the normal into a radial part and a z part. Equal radii give slope 0
  // and a purely radial normal; radii 0 and 1 over length 1 give 45 degrees, so about 0.707
  // outward and -0.707 along z.
  const float cosSlope = std::cos(slope);
  const float sinSlope = std::sin(slope);
  const float step = 2.0f * kPi / static_cast<float>(n);

  std::vector<engine::Vector3> vertices(static_cast<std::size_t>(ring * surfaces));
  std::vector<engine::Vector3> normals(vertices.size());
  std::vector<engine::Vector2> uvs(vertices.size());
  for (int i = 0; i < n; ++i) {
    const float theta = static_cast<float>(i) * step;
    // An apex vertex faces the middle of its triangle.
    const float halfStepTheta = (static_cast<float>(i) + 0.5f) * step;
    // An apex still gets n vertices at one position, because their normals differ. With n = 4 the
    // first one faces 45 degrees, midway between base vertices at 0 and 90.
    const float topTheta = r0 != 0.0f ? theta : halfStepTheta;
    const float bottomTheta = r1 != 0.0f ? theta : halfStepTheta;
    const engine::Vector3 top(r0 * std::cos(theta), r0 * std::sin(theta), 0.0f);
    const engine::Vector3 bottom(r1 * std::cos(theta), r1 * std::sin(theta), length);
    const engine::Vector3 topNormal(cosSlope * std::cos(topTheta), cosSlope * std::sin(topTheta), -sinSlope);
    const engine::Vector3 bottomNormal(cosSlope * std::cos(bottomTheta), cosSlope * std::sin(bottomTheta),
                                       -sinSlope);
    const float u = static_cast<float>(i) / static_cast<float>(n);
    auto put = [&](int start, float facing) {
      const auto a = static_cast<std::size_t>(start + i);
      const auto b = static_cast<std::size_t>(start + n + i);
      vertices[a] = top;
      vertices[b] = bottom;
      normals[a] = topNormal * facing;
      normals[b] = bottomNormal * facing;
      uvs[a] = engine::Vector2(u, 1.0f);
      uvs[b] = engine::Vector2(u, 0.0f);
    };
    if (outside) put(0, 1.0f);
    if (inside) put(insideStart, -1.0f);
  }

  const bool apexAtTop = r0 == 0.0f;
  // If both radii are 0 the top counts as the apex, so the two flags are never set together.
  const bool apexAtBottom = !apexAtTop && r1 == 0.0f;
  std::vector<int> triangles;
  // Room for two triangles per step; a cone fills half of it.
  triangles.reserve(static_cast<std::size_t>(6 * n * surfaces));
  if (outside) AddSurfaceTriangles(triangles, n, 0, apexAtTop, apexAtBottom, false);
  if (inside) AddSurfaceTriangles(triangles, n, insideStart, apexAtTop, apexAtBottom, true);

  mesh->SetVertices(vertices);
  mesh->SetTriangles(triangles);
  mesh->SetNormals(normals);
  mesh->SetUvs(uvs);
  mesh->RecalculateBounds();
  return mesh;
}

void MeshTools::DrawLine(engine::LineRenderer& lineRenderer, const engine::Vector3& start, const engine::Vector3& end,
                         int pointCount, bool checkCollision) {
  // At least two points keeps the divisor `count - 1` above zero. Five points give t = 0, 0.25,
  // 0.5, 0.75 and 1, so both ends are included.
  const int count = pointCount < 2 ? 2 : pointCount;
  linePoints_.resize(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(count - 1);
    linePoints_[static_cast<std::size_t>(i)] = start + (end - start) * t;
  }
  DrawCurve(lineRenderer, linePoints_, checkCollision);
}

void MeshTools::DrawCurve(engine::LineRenderer& lineRenderer, std::span<const engine::Vector3> points,
                          bool checkCollision) {
  const int count = static_cast<int>(points.size());
  // Sized for the full curve first, then shortened if a segment hits something. An empty span
  // leaves a line of no points.
  lineRenderer.SetPositionCount(count);
  engine::PhysicsWorld* physics = checkCollision ? &engine::PhysicsWorld::Of(GetWorld()) : nullptr;
  for (int i = 0; i < count; ++i) {
    lineRenderer.SetPosition(i, points[static_cast<std::size_t>(i)]);
    if (physics == nullptr || i + 1 >= count) continue;
    const engine::Vector3 from = points[static_cast<std::size_t>(i)];
    const engine::Vector3 to = points[static_cast<std::size_t>(i) + 1];
    const float distance = glm::length(to - from);
    // Repeated points would otherwise divide by zero when the direction is normalised below.
    if (distance <= 0.0f) continue;  // no segment to meet anything
    if (const auto hit = physics->RayCast(from, (to - from) / distance, distance)) {
      // The hit replaces the segment's far end and the rest is dropped: a hit between points 1 and
      // 2 moves point 2 and leaves a count of 3.
      lineRenderer.SetPosition(i + 1, hit->point);
      lineRenderer.SetPositionCount(i + 2);
      return;
    }
  }
}

void MeshTools::DrawVerticles(const engine::Color& color, float radius) {
  const engine::MeshFilter* filter = GetComponent<engine::MeshFilter>();
  const engine::Mesh* mesh = filter != nullptr ? filter->SharedMesh() : nullptr;
  if (mesh == nullptr) return;
  const engine::Transform& transform = GetTransform();
  const engine::DebugColor debugColor{color.r, color.g, color.b, color.a};
  for (const engine::Vector3& v : mesh->Vertices()) {
    // Vertices are in the mesh's local space, so they go through the transform first. Vertices
    // sharing a position, as at a cone's apex, draw one sphere apiece.
    engine::DebugDraw::Sphere(transform.TransformPoint(v), radius, debugColor);
  }
}

}  // namespace Daruvex::Utilities
