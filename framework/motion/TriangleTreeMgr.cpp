#include "framework/motion/TriangleTreeMgr.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

#include "engine/core/DebugDraw.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Plane.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/ShapeMath.h"
#include "engine/physics/TriangleList.h"

namespace Daruvex::Mesh {

using engine::Vector3;

namespace {

// The class-wide cache: one tree per collision mesh id for the whole run.
std::unordered_map<int, std::unique_ptr<TriangleTree>>& triangleTrees() {
  static std::unordered_map<int, std::unique_ptr<TriangleTree>> trees;
  return trees;
}

engine::DebugColor ToDebug(const engine::Color& c) { return {c.r, c.g, c.b, c.a}; }

void DrawTriangle(const std::array<Vector3, 3>& p, engine::DebugColor color) {
  engine::DebugDraw::Line(p[0], p[1], color);
  engine::DebugDraw::Line(p[1], p[2], color);
  engine::DebugDraw::Line(p[2], p[0], color);
}

std::array<Vector3, 3> ToWorld(std::array<Vector3, 3> corners, const engine::Matrix4x4& toWorld) {
  for (Vector3& v : corners) v = engine::MultiplyPoint(toWorld, v);
  return corners;
}

// The matrix's axes are at right angles and equally long: a turn, a move and a uniform scale.
bool IsSimilarity(const Vector3 (&axis)[3], const float (&length)[3]) {
  const float tolerance = 1e-5f * length[0] * length[0];
  return std::fabs(length[0] - length[1]) <= 1e-5f * length[0] && std::fabs(length[0] - length[2]) <= 1e-5f * length[0] &&
         std::fabs(glm::dot(axis[0], axis[1])) <= tolerance && std::fabs(glm::dot(axis[0], axis[2])) <= tolerance &&
         std::fabs(glm::dot(axis[1], axis[2])) <= tolerance;
}

void DrawNode(const TriangleTree& tree, const TriangleTree::Node& node, const engine::Transform& t) {
  engine::DebugDraw::WireCube(t.TransformPoint(node.Center), node.Extents * 2.0f * t.LossyScale());
  for (int i : node.Triangles) {
    std::array<Vector3, 3> p = tree.GetTrianglePoints(i);
    for (Vector3& v : p) v = t.TransformPoint(v);
    DrawTriangle(p, engine::DebugColor{0.0f, 1.0f, 0.0f, 1.0f});
  }
  if (node.IsLeaf()) return;
  for (const TriangleTree::Node& child : *node.Children) DrawNode(tree, child, t);
}

}  // namespace

void TriangleTreeMgr::OnFirstFrame() {
  // The tree comes from the collision mesh: a render mesh may be missing or differ from it.
  const auto* collider = GetComponent<engine::MeshCollider>();
  if (collider == nullptr || collider->Mesh() == nullptr || collider->Mesh()->Empty()) {
    engine::Log::Error("[Tressil] No MeshFilter.sharedMesh object found", this);
    SetEnabled(false);
    return;
  }
  sharedMesh_ = collider->Mesh();
  meshId_ = sharedMesh_->GetInstanceID();
  auto& trees = triangleTrees();
  auto it = trees.find(meshId_);
  if (it == trees.end()) it = trees.emplace(meshId_, std::make_unique<TriangleTree>(*sharedMesh_)).first;
  tree_ = it->second.get();
}

const TriangleTree* TriangleTreeMgr::CachedTree(int meshId) {
  const auto& trees = triangleTrees();
  const auto it = trees.find(meshId);
  return it == trees.end() ? nullptr : it->second.get();
}

std::optional<Vector3> TriangleTreeMgr::ClosestPointOn(const Vector3& to, float bodyRadius, bool displayDebugInfo,
                                                       bool /*displayExtendedDebugInfo*/) {
  if (tree_ == nullptr) return std::nullopt;
  const engine::Transform& t = GetTransform();
  const engine::Matrix4x4 toWorld = t.LocalToWorldMatrix();
  const Vector3 axis[3] = {Vector3(toWorld[0]), Vector3(toWorld[1]), Vector3(toWorld[2])};
  const float scale[3] = {glm::length(axis[0]), glm::length(axis[1]), glm::length(axis[2])};
  const float smallest = std::min({scale[0], scale[1], scale[2]});
  if (!(smallest > 1e-6f)) return std::nullopt;
  // The tree lies in mesh space: the query sphere goes there, its radius grown by the smallest
  // scale so that the sphere's whole image is covered on a scaled object.
  const Vector3 local = t.InverseTransformPoint(to);
  if (tree_->FindClosestTriangles(local, bodyRadius / smallest, candidates_) == 0) return std::nullopt;
  if (displayDebugInfo) {
    for (int i : candidates_) DrawTriangle(ToWorld(tree_->GetTrianglePoints(i), toWorld), ToDebug(color));
  }

  // Under a uniform scale (and turn and move) nearest points stay nearest: the search runs in
  // mesh space. Otherwise it runs where the sphere is, in world space.
  const bool similar = IsSimilarity(axis, scale);
  const Vector3 query = similar ? local : to;
  // No point of a triangle is nearer than its box, which the search checks first.
  const float boundScale = similar ? 1.0f : smallest;
  float best = std::numeric_limits<float>::max();
  Vector3 nearest(0.0f);
  int nearestTriangle = -1;
  for (int i : candidates_) {
    const TriangleTree::Triangle& tri = tree_->Triangles[i];
    const Vector3 outside = local - TriangleTree::Node::clampVector(local, tri.Min(), tri.Max());
    if (glm::dot(outside, outside) * boundScale * boundScale >= best) continue;
    std::array<Vector3, 3> c = tree_->GetTrianglePoints(i);
    if (!similar) c = ToWorld(c, toWorld);
    const Vector3 p = ClosestPointOnTriangleToPoint(c[0], c[1], c[2], query);
    const float d2 = glm::dot(p - query, p - query);
    if (d2 < best) {
      best = d2;
      nearest = p;
      nearestTriangle = i;
    }
  }
  if (similar) nearest = engine::MultiplyPoint(toWorld, nearest);
  const std::array<Vector3, 3> corners = ToWorld(tree_->GetTrianglePoints(nearestTriangle), toWorld);
  if (displayDebugInfo) DrawTriangle(corners, ToDebug(color));

  // The foot of the perpendicular on the nearest triangle's plane, when it lies in the triangle.
  const Vector3 normal = engine::Cross(corners[1] - corners[0], corners[2] - corners[0]);
  if (glm::dot(normal, normal) > 1e-12f) {
    const engine::Plane plane(corners[0], corners[1], corners[2]);
    const Vector3 projection = to - plane.Normal() * plane.GetDistanceToPoint(to);
    if (PointLiesInTriangle(projection, corners[0], corners[1], corners[2])) return projection;
  }
  return nearest;
}

Vector3 TriangleTreeMgr::ClosestPointOnTriangleToPoint(const Vector3& vertex1, const Vector3& vertex2,
                                                       const Vector3& vertex3, const Vector3& point) {
  return engine::ShapeMath::ClosestPointOnTriangle(point, vertex1, vertex2, vertex3);
}

bool TriangleTreeMgr::PointLiesInTriangle(const Vector3& pt, const Vector3& a, const Vector3& b, const Vector3& c) {
  return SameSide(pt, a, b, c) && SameSide(pt, b, a, c) && SameSide(pt, c, a, b);
}

bool TriangleTreeMgr::SameSide(const Vector3& p1, const Vector3& p2, const Vector3& a, const Vector3& b) {
  const Vector3 cp1 = engine::Cross(b - a, p1 - a);
  const Vector3 cp2 = engine::Cross(b - a, p2 - a);
  return engine::Dot(cp1, cp2) >= 0.0f;
}

void TriangleTreeMgr::DrawGizmos() const {
  if (tree_ != nullptr) DrawNode(*tree_, tree_->Root, GetTransform());
}

}  // namespace Daruvex::Mesh
