/*
 * Finds corpses by distance alone and builds the disc that shows the range. CheckTarget rejects
 * its own object, the living and expired corpses before it asks the animator for a bone.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "framework/foundation/utilities/MeshTools.h"
#include "game/world/Npc.h"
#include "game/world/Sensor.h"

void Smell::OnFirstFrame() {
  // A flat disc as wide as the range.
  BuildVolume("SmellSphere", Daruvex::Utilities::MeshTools::Instance()->MakeFrustum(kVolumeRingVertices, 0.0f,
                                                                                      senseRadius, 0.1f, true, true));
}

Npc* Smell::CheckTarget(engine::Collider& collider, const SensePose& pose) {
  engine::SceneObject& object = collider.GetSceneObject();
  if (&object == &GetSceneObject()) return nullptr;
  Npc* candidate = SightNpcOf(collider);
  // Most candidates are alive: they are turned away before their bones are measured.
  if (candidate == nullptr || candidate->agentState != AgentState::HIT || CorpseInExpiredList(candidate)) return nullptr;
  const engine::Animator* animator = candidate->Animator();
  const engine::Transform* hips = animator != nullptr ? animator->GetBoneTransform(engine::HumanBone::HIPS) : nullptr;
  if (hips == nullptr) {
    LogMissingOnce(MissingPart::BONES, object, "a candidate has no Hips bone");
    return nullptr;
  }
  // The distance is taken in all three dimensions, though the volume shown is flat: with a radius
  // of 10, hips 6 along and 8 up are exactly 10 away and still count.
  if (glm::distance(hips->Position(), pose.pos) > senseRadius) return nullptr;
  return candidate;
}
