/*
 * Decides what a character sees and draws the line to a corpse it found. OnFrame runs the
 * inherited pass when it is due, and that pass puts colliders to CheckTarget, which goes from
 * cheap tests to costly ones: identity, bones, range and cone, then ray casts. A new corpse
 * switches on `_drawLineToCorpse`, and DrawLineToCorpse switches it off again.
 */
#include <array>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/LineRenderer.h"
#include "framework/foundation/utilities/MeshTools.h"
#include "framework/motion/RagDoll.h"
#include "game/world/Npc.h"
#include "game/world/Sensor.h"

namespace {

// A bone exactly on the cone's edge counts: float angles come out a hair past it.
constexpr float kConeEdgeTolerance = 1.0e-3f;

}  // namespace

void Sight::OnFirstFrame() {
  BuildVolume("SightCone", Daruvex::Utilities::MeshTools::Instance()->MakeConeByAngle(
                               _sightAngle, senseRadius, kVolumeRingVertices, true, true));
}

void Sight::OnFrame() {
  Npc* owner = npc.Get();
  if (owner == nullptr) {
    LogMissingOnce(MissingPart::OWNER, GetSceneObject(), "the sight names no character");
    return;
  }
  // A sight ends with its character.
  if (owner->agentState == AgentState::HIT) return;
  // The pass runs before the drawing, so a corpse found in this frame gets its line in the same
  // frame.
  SenseWhenDue();
  if (_drawLineToCorpse) DrawLineToCorpse();
}

Npc* Sight::CheckTarget(engine::Collider& collider, const SensePose& pose) {
  engine::SceneObject& object = collider.GetSceneObject();
  const Npc* owner = npc.Get();
  // A sight does not see its own object, and sees nobody while its owner is in the air.
  if (&object == &GetSceneObject() || owner == nullptr || owner->onAir) return nullptr;
  const Npc* candidate = SightNpcOf(collider);
  if (candidate == nullptr) return nullptr;

  const engine::Animator* animator = candidate->Animator();
  // Starts as three nulls, so a candidate without an animator ends in the same missing-bones
  // branch below.
  std::array<const engine::Transform*, 3> bones{};
  if (animator != nullptr) {
    bones = {animator->GetBoneTransform(engine::HumanBone::HEAD), animator->GetBoneTransform(engine::HumanBone::HIPS),
             animator->GetBoneTransform(engine::HumanBone::LEFT_FOOT)};
  }
  if (bones[0] == nullptr || bones[1] == nullptr || bones[2] == nullptr) {
    LogMissingOnce(MissingPart::BONES, object, "a candidate has no Head, Hips and LeftFoot bones");
    return nullptr;
  }

  const engine::Vector3& p = pose.pos;
  const engine::Vector3& d = pose.dir;
  // In the cone: the angle to the direction at most half the opening, as cosines (no arc tangent).
  const float minCos = std::cos(glm::radians(0.5f * _sightAngle + kConeEdgeTolerance)) * glm::length(d);
  std::array<engine::Vector3, 3> toBone{};
  std::array<float, 3> distance{};
  bool inRange = false;
  bool inCone = false;
  // Range and cone are each gathered over all three bones: the head may satisfy one and the hips
  // the other.
  for (std::size_t i = 0; i < bones.size(); ++i) {
    toBone[i] = bones[i]->Position() - p;
    distance[i] = glm::length(toBone[i]);
    inRange = inRange || distance[i] <= senseRadius;
    // Scaling the cosine by the distance avoids a division, and a bone exactly at the sensor
    // passes as 0 >= 0. With a 60 degree opening, a direction of (0, 0, 1) and a bone at (1, 0,
    // 2), the dot product is 2 against about 0.866 * 2.236 = 1.94, so the bone is inside.
    inCone = inCone || glm::dot(toBone[i], d) >= minCos * distance[i];
  }
  if (!inRange || !inCone) return nullptr;

  // One clear ray is enough; the next one is cast only while every earlier one was blocked.
  engine::PhysicsWorld& physics = engine::PhysicsWorld::Of(GetWorld());
  bool clear = false;
  for (std::size_t i = 0; i < bones.size() && !clear; ++i) {
    // A bone at the sensor's own position has no direction; the sensor's is used instead of
    // dividing by zero.
    const engine::Vector3 dir = distance[i] > 0.0f ? toBone[i] / distance[i] : d;
    // The ray is only as long as the way to the bone, so nothing behind the bone can block it.
    clear = !physics.RayCast(p, dir, distance[i], blockLayerMask).has_value();
  }
  if (!clear) return nullptr;

  return FirstSensorNpcOf(collider);
}

void Sight::DrawLineToCorpse() {
  Npc* corpse = corpseFound.Get();
  if (corpse == nullptr) {
    _drawLineToCorpse = false;
    return;
  }
  // OnFrame has already checked the owner before calling this, so `npc` is used without a test.
  engine::LineRenderer* line = npc->GetComponent<engine::LineRenderer>();
  const Sight* corpseSight = corpse->sight.Get();
  if (line == nullptr) {
    LogMissingOnce(MissingPart::LINE, npc->GetSceneObject(), "the character has no line renderer for the corpse line");
  } else if (corpseSight == nullptr) {
    LogMissingOnce(MissingPart::SIGHT, corpse->GetSceneObject(), "a corpse names no Sight");
  } else {
    const std::array<engine::Vector3, 2> points{GetTransform().Position(), corpseSight->GetSensorPos()};
    Daruvex::Utilities::MeshTools::Instance()->DrawCurve(*line, points, false);
  }
  // The line follows the corpse while it falls.
  const Daruvex::Effect::RagDoll* ragDoll = corpse->RagDoll();
  if (ragDoll == nullptr) LogMissingOnce(MissingPart::RAGDOLL, corpse->GetSceneObject(), "a corpse has no RagDoll");
  // Tested after the drawing, so the line is drawn at least once even when the ragdoll is already
  // off.
  if (ragDoll == nullptr || !ragDoll->Enabled()) _drawLineToCorpse = false;
}

void Sight::VisitFields(engine::FieldVisitor& v) {
  AggressiveSensor::VisitFields(v);
  engine::VisitField(v, "_sightAngle", _sightAngle);
  engine::VisitField(v, "_drawLineToCorpse", _drawLineToCorpse);
}
