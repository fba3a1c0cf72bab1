#pragma once
// A world with helpers to place colliders.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"

namespace engine::test {

class PhysicsFixture : public ::testing::Test {
 public:
  World world;
  PhysicsWorld& physics = PhysicsWorld::Of(world);

  SceneObject& Place(const char* name, const Vector3& position) {
    SceneObject& o = world.CreateObject(name);
    o.GetTransform().SetPosition(position);
    return o;
  }
  BoxCollider& Box(const char* name, const Vector3& position, const Vector3& size = Vector3(1.0f)) {
    auto& b = Place(name, position).AddComponent<BoxCollider>();
    b.SetSize(size);
    return b;
  }
  SphereCollider& Sphere(const char* name, const Vector3& position, float radius = 0.5f) {
    auto& s = Place(name, position).AddComponent<SphereCollider>();
    s.SetRadius(radius);
    return s;
  }
  CapsuleCollider& Capsule(const char* name, const Vector3& position, float radius = 0.5f, float height = 2.0f) {
    auto& c = Place(name, position).AddComponent<CapsuleCollider>();
    c.SetRadius(radius);
    c.SetHeight(height);
    return c;
  }
  // A 2 x 2 quad in the x-y plane facing -z (its front side looks at a viewer at negative z).
  static std::shared_ptr<TriangleList> QuadFacingMinusZ() {
    auto t = std::make_shared<TriangleList>();
    t->vertices = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
    t->indices = {0, 1, 2, 0, 2, 3};
    return t;
  }
  // A closed unit cube around the origin, faces outward.
  static std::shared_ptr<TriangleList> Cube() {
    auto t = std::make_shared<TriangleList>();
    t->vertices = {{-0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, -0.5f}, {-0.5f, 0.5f, -0.5f},
                   {-0.5f, -0.5f, 0.5f},  {0.5f, -0.5f, 0.5f},  {0.5f, 0.5f, 0.5f},  {-0.5f, 0.5f, 0.5f}};
    // Each face wound so that cross(b - a, c - a) points outward.
    t->indices = {0, 3, 2, 0, 2, 1,   // -z
                  4, 5, 6, 4, 6, 7,   // +z
                  0, 4, 7, 0, 7, 3,   // -x
                  1, 2, 6, 1, 6, 5,   // +x
                  0, 1, 5, 0, 5, 4,   // -y
                  3, 7, 6, 3, 6, 2};  // +y
    return t;
  }
  MeshCollider& Mesh(const char* name, const Vector3& position, std::shared_ptr<const TriangleList> mesh,
                     bool convex = false) {
    auto& m = Place(name, position).AddComponent<MeshCollider>();
    m.SetConvex(convex);
    m.SetMesh(std::move(mesh));
    return m;
  }
};

}  // namespace engine::test
