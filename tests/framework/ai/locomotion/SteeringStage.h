#pragma once
// A 40 x 40 floor (x and z in -20..20, top at y 0) built into a real navigation mesh, with
// helpers for characters, boxes and ticking one behaviour frame by frame.
#include <gtest/gtest.h>

#include <functional>

#include "engine/audio/AudioSource.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "framework/ai/locomotion/NavMeshLocomotion.h"

namespace Daruvex::AI::Locomotion::test {

using engine::Vector3;

class SteeringStage : public ::testing::Test {
 public:
  static constexpr int kCoverLayer = 8;
  static constexpr float kHalfSize = 20.0f;

  engine::LogCapture log{true};
  engine::World world;
  engine::NavigationSystem& navigation = engine::NavigationSystem::Of(world);
  engine::SceneObject& stage = world.CreateObject("Stage");
  engine::NavigationSurface& surface = stage.AddComponent<engine::NavigationSurface>();

  SteeringStage() {
    engine::Random::Shared().Seed(27);
    AddBox("Floor", Vector3(0.0f, -0.1f, 0.0f), Vector3(2.0f * kHalfSize, 0.2f, 2.0f * kHalfSize));
  }

  // A box collider under the stage, so that the mesh walks round it.
  engine::BoxCollider& AddBox(const char* name, const Vector3& center, const Vector3& size, int layer = 0) {
    engine::SceneObject& o = world.CreateObject(name, stage.GetTransform());
    o.GetTransform().SetPosition(center);
    o.SetLayer(layer);
    auto& b = o.AddComponent<engine::BoxCollider>();
    b.SetSize(size);
    return b;
  }
  // A plain object (no collider) somewhere.
  engine::SceneObject& Place(const char* name, const Vector3& at) {
    engine::SceneObject& o = world.CreateObject(name);
    o.GetTransform().SetPosition(at);
    return o;
  }
  engine::SceneObject& Ball(const char* name, const Vector3& at, int layer = 0) {
    engine::SceneObject& o = Place(name, at);
    o.SetLayer(layer);
    o.AddComponent<engine::SphereCollider>().SetRadius(0.5f);
    return o;
  }
  // A looping sound on `o`, already playing.
  engine::AudioSource& Sound(engine::SceneObject& o, float volume, engine::RolloffMode rolloff, float minDistance,
                             float maxDistance) {
    auto& s = o.AddComponent<engine::AudioSource>();
    s.clip = engine::AudioClip::Silent("hum", 60.0f);
    s.loop = true;
    s.volume = volume;
    s.rolloffMode = rolloff;
    s.minDistance = minDistance;
    s.maxDistance = maxDistance;
    s.Play();
    return s;
  }
  // A character standing at `at`, facing +z, with a navigation agent.
  engine::NavigationAgent& MakeCharacter(const char* name, const Vector3& at) {
    return Place(name, at).AddComponent<engine::NavigationAgent>();
  }
  static void Attach(NavMeshLocomotion& b, engine::NavigationAgent& a) {
    b.agent = &a.GetTransform();
    b.navMeshAgent = &a;
  }

  // Ticks `b` once a frame (then steps the world) until it stops running or `maxFrames`
  // passed; `frames` receives the frames stepped. `everyFrame` runs before each tick.
  LocomotionStatus Run(Locomotion& b, int maxFrames, int* frames = nullptr,
                       const std::function<void()>& everyFrame = {}) {
    LocomotionStatus status = LocomotionStatus::RUNNING;
    int i = 0;
    for (; i < maxFrames; ++i) {
      if (everyFrame) everyFrame();
      status = b.OnUpdate();
      if (status != LocomotionStatus::RUNNING) break;
      world.Step();
    }
    if (frames != nullptr) *frames = i;
    return status;
  }

  static float Flat(const Vector3& a, const Vector3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }
  static Vector3 At(const engine::Component& c) { return c.GetTransform().Position(); }
};

}  // namespace Daruvex::AI::Locomotion::test
