#pragma once
// A physics world on a 0.01 s frame (one motor sub-step per frame), with helpers to build ground
// and a motor-driven character.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "framework/motion/MovementController.h"
#include "tests/framework/motion/VectorNear.h"

namespace test {

using Daruvex::Movement::MovementController;
using engine::Vector3;

class MotorFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 0.01f;

  MotorFixture() {
    engine::PhysicsWorld::Of(world);
    world.SetFrameDelta(kFrame);
  }

  engine::SceneObject& Place(const char* name, const Vector3& position) {
    engine::SceneObject& o = world.CreateObject(name);
    o.GetTransform().SetPosition(position);
    return o;
  }
  // A box whose top face is at `top`, centred on (x, z).
  engine::BoxCollider& Slab(const char* name, float x, float z, float top, const Vector3& size) {
    auto& b = Place(name, Vector3(x, top - size.y * 0.5f, z)).AddComponent<engine::BoxCollider>();
    b.SetSize(size);
    return b;
  }
  engine::BoxCollider& Floor(float top = 0.0f) { return Slab("floor", 0.0f, 0.0f, top, Vector3(40.0f, 1.0f, 40.0f)); }
  // A box turned about z: its top rises toward -x by `degrees`.
  engine::BoxCollider& Ramp(const char* name, const Vector3& center, float degrees, const Vector3& size) {
    auto& b = Place(name, center).AddComponent<engine::BoxCollider>();
    b.SetSize(size);
    b.GetTransform().SetRotation(engine::Euler(0.0f, 0.0f, degrees));
    return b;
  }

  // A character with the default spheres on every layer, its debug output off.
  MovementController& Character(const Vector3& position) {
    auto& m = Place("hero", position).AddComponent<MovementController>();
    m._collidable = engine::Layers::kAllLayers;
    m.displayDebugInfo = false;
    m.displayExtendedDebugInfo = false;
    return m;
  }
  // Placed on ground at `position`, after its first frame.
  MovementController& StandingCharacter(const Vector3& position) {
    MovementController& m = Character(position);
    world.Step();
    EXPECT_TRUE(m.IsTouchingGround());
    return m;
  }
  // Frames with the same move input in each.
  void Walk(MovementController& m, const Vector3& input, int frames) {
    for (int i = 0; i < frames; ++i) {
      m.moveInput = input;
      world.Step();
    }
  }
  static Vector3 PositionOf(const MovementController& m) { return m.GetTransform().Position(); }

  engine::World world;
};

}  // namespace test
