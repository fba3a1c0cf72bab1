#pragma once
// Small hand-made characters for the senses: three bones (Hips, Head, LeftFoot) under the root, a
// trigger sphere on the layer "Sense" at the head carrying the sight and the hearing, a line
// renderer for the corpse line, a ragdoll, and one body part whose material the highlight changes.
// Shared by the perception tests and benchmark.
#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "framework/motion/RagDoll.h"
#include "game/flow/cutscene/BulletTimeSwitch.h"
#include "game/world/Appearance.h"
#include "game/world/Npc.h"
#include "game/world/Sensor.h"

namespace worldtest {

inline uint32_t SenseMask() { return engine::Layers::GetMask({"Sense"}); }

// A bullet-time switch turned on and off by hand.
class TestBulletTime final : public engine::Component, public BulletTimeSwitch {
 public:
  bool running = false;
  bool InBulletTime() const override { return running; }
  void StopBulletTime() override { running = false; }
};

struct Figure {
  Npc* npc = nullptr;
  Sight* sight = nullptr;
  Hear* hear = nullptr;
  engine::SphereCollider* senseCollider = nullptr;
  engine::Transform* head = nullptr;
  engine::Transform* hips = nullptr;
  engine::Transform* foot = nullptr;
  engine::LineRenderer* line = nullptr;
  // Sets the three bones' world positions.
  void Pose(const engine::Vector3& h, const engine::Vector3& p, const engine::Vector3& f) const {
    head->SetPosition(h);
    hips->SetPosition(p);
    foot->SetPosition(f);
  }
  const std::string& Shader() const { return npc->Appearance()->mats.at(0)->shader; }
};

// What a figure may lack.
struct FigureParts {
  bool bones = true;
  bool ragDoll = true;
};

// A figure standing at `at`, facing +z: its sight at the head, 1.7 above the ground, seeing 10
// units far through anything but the sense layer.
inline Figure MakeSenseFigure(engine::World& world, const char* name, const engine::Vector3& at,
                              FigureParts parts = {}) {
  Figure f;
  engine::SceneObject& root = world.CreateObjectAsleep(name, nullptr);
  root.GetTransform().SetPosition(at);
  auto& animator = root.AddComponent<engine::Animator>();
  auto bone = [&](const char* boneName, const engine::Vector3& local) {
    engine::Transform& t = world.CreateObject(boneName, root.GetTransform()).GetTransform();
    t.SetLocalPosition(local);
    if (parts.bones) {
      animator.boneMap.push_back({});
      animator.boneMap.back().bone = boneName;
      animator.boneMap.back().transform = engine::Ref<engine::Transform>(t);
    }
    return &t;
  };
  f.hips = bone("Hips", engine::Vector3(0.0f, 1.0f, 0.0f));
  f.head = bone("Head", engine::Vector3(0.0f, 1.7f, 0.0f));
  f.foot = bone("LeftFoot", engine::Vector3(-0.1f, 0.1f, 0.0f));

  engine::SceneObject& body = world.CreateObject("Body", root.GetTransform());
  body.AddComponent<engine::MeshFilter>();
  body.AddComponent<engine::MeshRenderer>().SetSharedMaterial(std::make_shared<engine::Material>());
  root.AddComponent<Appearance>()._bodies = {engine::Ref<engine::SceneObject>(&body)};
  if (parts.ragDoll) root.AddComponent<Daruvex::Effect::RagDoll>()._ragDollTime = 0.0f;
  f.line = &root.AddComponent<engine::LineRenderer>();
  f.npc = &root.AddComponent<Npc>();

  engine::SceneObject& eyes = world.CreateObject("Eyes", *f.head);
  eyes.SetLayer(engine::Layers::IndexOf("Sense"));
  f.senseCollider = &eyes.AddComponent<engine::SphereCollider>();
  f.senseCollider->SetRadius(0.3f);
  f.senseCollider->SetIsTrigger(true);
  f.sight = &eyes.AddComponent<Sight>();
  f.sight->npc = f.npc;
  f.sight->senseLayerMask = SenseMask();
  f.sight->blockLayerMask = engine::Layers::kDefaultRaycastLayers & ~SenseMask();
  f.hear = &eyes.AddComponent<Hear>();
  f.hear->npc = f.npc;
  f.npc->sight = f.sight;
  f.npc->hear = f.hear;
  world.Awaken(root);
  return f;
}

}  // namespace worldtest
