/*
 * Turns a shared triangle list into a Bullet shape and answers ray, sphere and bounds queries
 * against it. Changing the mesh or the convex flag rebuilds the shape; BuildShape also checks the
 * indices and refreshes the local bounds that ComputeBounds reads. Convex colliders get a Bullet
 * hull, yet their queries loop over the source triangles, while the others walk Bullet's triangle
 * tree. Queries run in shape space, where the vertices already carry the scale.
 */
#include "engine/physics/MeshCollider.h"

#include <btBulletCollisionCommon.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <limits>

#include "engine/core/Log.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/ShapeMath.h"

namespace engine {
namespace {

// Bullet keeps pointers into the vertex and index arrays: the shape owns them.
struct MeshArrays {
  std::vector<btScalar> vertices;
  std::vector<int> indices;
  std::unique_ptr<btTriangleIndexVertexArray> array;
};

// A base rather than a member, and listed first, so the arrays exist before
// btBvhTriangleMeshShape's constructor reads them and outlive its destructor.
struct MeshArraysHolder {
  MeshArrays arrays;
};

class OwnedTriangleMeshShape final : private MeshArraysHolder, public btBvhTriangleMeshShape {
 public:
  // Moving the vectors keeps their heap buffers, so the pointers held by the Bullet array stay
  // valid. The flags ask for quantized bounds and for the tree to be built at once.
  explicit OwnedTriangleMeshShape(MeshArrays&& a)
      : MeshArraysHolder{std::move(a)}, btBvhTriangleMeshShape(arrays.array.get(), true, true) {}
};

class ClosestTriangleRay final : public btTriangleRaycastCallback {
 public:
  ClosestTriangleRay(const btVector3& from, const btVector3& to) : btTriangleRaycastCallback(from, to, kF_FilterBackfaces) {}
  btScalar reportHit(const btVector3& normal, btScalar fraction, int, int triangleIndex) override {
    if (fraction < best) {
      best = fraction;
      bestNormal = normal;
      bestTriangle = triangleIndex;
    }
    // Bullet takes the returned value as its new limit, so triangles farther along the ray are
    // skipped.
    return fraction;
  }
  // Hit fractions run from 0 to 1, so the first one reported beats this start value.
  btScalar best = 2.0;
  btVector3 bestNormal{0, 0, 0};
  int bestTriangle = -1;
};

class SphereTouchesTriangle final : public btTriangleCallback {
 public:
  SphereTouchesTriangle(const Vector3& c, float r) : center(c), radius(r) {}
  void processTriangle(btVector3* t, int, int) override {
    // The callback has no way to stop Bullet's walk, so the remaining triangles are passed over
    // here.
    if (touched) return;
    const Vector3 p = ShapeMath::ClosestPointOnTriangle(center, FromBt(t[0]), FromBt(t[1]), FromBt(t[2]));
    const Vector3 d = p - center;
    if (glm::dot(d, d) <= radius * radius) touched = true;
  }
  Vector3 center;
  float radius;
  bool touched = false;
};

}  // namespace

// A null mesh is accepted: BuildShape then returns no shape and the queries find nothing.
void MeshCollider::SetMesh(std::shared_ptr<const TriangleList> mesh) {
  mesh_ = std::move(mesh);
  ShapeChanged();
}

void MeshCollider::SetConvex(bool convex) {
  convex_ = convex;
  ShapeChanged();
}

void MeshCollider::VisitFields(FieldVisitor& v) {
  Collider::VisitFields(v);
  VisitField(v, "convex", convex_);
}

// Needs a non-null mesh and a t below its triangle count.
bool MeshCollider::ValidTriangle(int t) const {
  const auto n = static_cast<uint32_t>(mesh_->vertices.size());
  const auto& ix = mesh_->indices;
  return ix[3 * t] < n && ix[3 * t + 1] < n && ix[3 * t + 2] < n;
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildShape() const {
  // Reset first, so that a build that returns early leaves no bounds from the previous mesh.
  localMin_ = localMax_ = Vector3(0.0f);
  if (!HasTriangles()) return nullptr;
  const int triangles = mesh_->TriangleCount();
  for (int t = 0; t < triangles; ++t) {
    // One bad index rejects the whole mesh, because the queries later look up vertices without
    // checking.
    if (!ValidTriangle(t)) {
      Log::Error("mesh collider \"" + Name() + "\": a triangle index lies outside the vertex list", this);
      return nullptr;
    }
  }
  // Starts inverted, so the first vertex replaces both corners.
  localMin_ = Vector3(std::numeric_limits<float>::max());
  localMax_ = -localMin_;
  for (uint32_t i = 0; i < mesh_->vertices.size(); ++i) {
    localMin_ = glm::min(localMin_, ScaledVertex(i));
    localMax_ = glm::max(localMax_, ScaledVertex(i));
  }
  if (convex_) {
    auto hull = std::make_unique<btConvexHullShape>();
    // false puts off the bounds update, which then runs once for all points instead of per point.
    for (uint32_t i = 0; i < mesh_->vertices.size(); ++i) hull->addPoint(ToBt(ScaledVertex(i)), false);
    hull->recalcLocalAabb();
    // Removes Bullet's default margin, which would pad the hull.
    hull->setMargin(0.0f);
    return hull;
  }
  MeshArrays a;
  a.vertices.reserve(mesh_->vertices.size() * 3);
  for (uint32_t i = 0; i < mesh_->vertices.size(); ++i) {
    const Vector3 v = ScaledVertex(i);
    // Copying by component also converts when btScalar is double.
    a.vertices.push_back(v.x);
    a.vertices.push_back(v.y);
    a.vertices.push_back(v.z);
  }
  a.indices.assign(mesh_->indices.begin(), mesh_->indices.begin() + 3 * triangles);
  // Taken only after both vectors are full, since growing them could move the buffers. Strides are
  // in bytes: three ints per triangle, three scalars per vertex.
  a.array = std::make_unique<btTriangleIndexVertexArray>(triangles, a.indices.data(), 3 * static_cast<int>(sizeof(int)),
                                                         static_cast<int>(mesh_->vertices.size()), a.vertices.data(),
                                                         3 * static_cast<int>(sizeof(btScalar)));
  return std::make_unique<OwnedTriangleMeshShape>(std::move(a));
}

Bounds MeshCollider::ComputeBounds() const {
  if (!HasTriangles()) return Bounds(shapePosition_, Vector3(0.0f));
  const glm::mat3 r = glm::mat3_cast(rotation_);
  const Vector3 c = (localMin_ + localMax_) * 0.5f;
  const Vector3 h = (localMax_ - localMin_) * 0.5f;
  Vector3 e(0.0f);
  // Adds up the turned local axes as absolute values, each weighted by its half size: h (2, 1, 1)
  // turned 90 degrees about z gives e (1, 2, 1).
  for (int i = 0; i < 3; ++i) e += glm::abs(r[i]) * h[i];
  return Bounds(ToWorld(c), e * 2.0f);
}

std::optional<RayHit> MeshCollider::RayTestAtPose(const Vector3& origin, const Vector3& dir, float maxDistance) const {
  // The shape test also covers a mesh rejected for a bad index, which has triangles but no shape.
  if (BulletShape() == nullptr || !HasTriangles()) return std::nullopt;
  const Vector3 o = ToShapeLocal(origin);
  const Vector3 d = DirToShapeLocal(dir);
  if (convex_) {
    // Few triangles: test them all. From inside every face is a back face, so nothing is hit.
    std::optional<float> best;
    int bestTriangle = -1;
    const int n = mesh_->TriangleCount();
    const auto& ix = mesh_->indices;
    for (int t = 0; t < n; ++t) {
      // The best distance so far becomes the limit, so farther triangles drop out.
      const auto h = ShapeMath::RayTriangle(o, d, best ? *best : maxDistance, ScaledVertex(ix[3 * t]),
                                            ScaledVertex(ix[3 * t + 1]), ScaledVertex(ix[3 * t + 2]));
      if (h && (!best || *h < *best)) {
        best = h;
        bestTriangle = t;
      }
    }
    if (!best) return std::nullopt;
    const Vector3 a = ScaledVertex(ix[3 * bestTriangle]);
    // The winding order decides which way this normal points, so swapping two corners would flip
    // it.
    const Vector3 nrm = glm::normalize(glm::cross(ScaledVertex(ix[3 * bestTriangle + 1]) - a, ScaledVertex(ix[3 * bestTriangle + 2]) - a));
    return MakeHit(origin, dir, *best, DirToWorld(nrm));
  }
  const btVector3 from = ToBt(o);
  const btVector3 to = ToBt(o + d * maxDistance);
  ClosestTriangleRay cb(from, to);
  // The cast holds because SetConvex rebuilds the shape as soon as the flag changes.
  static_cast<btBvhTriangleMeshShape*>(BulletShape())->performRaycast(&cb, from, to);
  if (cb.bestTriangle < 0 || cb.best > 1.0) return std::nullopt;
  // The fraction is of the whole segment: 0.25 with maxDistance 40 is a distance of 10.
  RayHit hit = MakeHit(origin, dir, static_cast<float>(cb.best) * maxDistance, DirToWorld(glm::normalize(FromBt(cb.bestNormal))));
  // Set on this path only; a convex hit keeps what MakeHit gave it.
  hit.triangleIndex = cb.bestTriangle;
  return hit;
}

bool MeshCollider::OverlapsSphereAtPose(const Vector3& center, float radius) const {
  if (BulletShape() == nullptr || !HasTriangles()) return false;
  const Vector3 c = ToShapeLocal(center);
  const auto& ix = mesh_->indices;
  const int n = mesh_->TriangleCount();
  if (convex_) {
    bool inside = true;
    for (int t = 0; t < n; ++t) {
      const Vector3 a = ScaledVertex(ix[3 * t]), b = ScaledVertex(ix[3 * t + 1]), e = ScaledVertex(ix[3 * t + 2]);
      const Vector3 p = ShapeMath::ClosestPointOnTriangle(c, a, b, e);
      if (glm::dot(p - c, p - c) <= radius * radius) return true;
      // A centre in front of any face is outside. One behind them all overlaps even when the
      // sphere is too small to reach a triangle.
      if (glm::dot(glm::cross(b - a, e - a), c - a) > 0.0f) inside = false;
    }
    return inside;
  }
  SphereTouchesTriangle cb(c, radius);
  // The box around the sphere only picks candidates; the callback makes the exact test.
  static_cast<btBvhTriangleMeshShape*>(BulletShape())->processAllTriangles(&cb, ToBt(c - Vector3(radius)), ToBt(c + Vector3(radius)));
  return cb.touched;
}

}  // namespace engine
