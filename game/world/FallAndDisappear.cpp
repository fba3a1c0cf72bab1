/*
 * Watches the character on its own object and deactivates that object in the first frame in which
 * every test in OnFrame passes; a failed test just waits for the next frame.
 */
#include "game/world/FallAndDisappear.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/RigidBody.h"
#include "framework/motion/RagDoll.h"
#include "game/world/Npc.h"

void FallAndDisappear::OnCreate() { _npc = GetComponent<Npc>(); }

void FallAndDisappear::OnFrame() {
  const Npc* npc = _npc.Get();
  if (npc == nullptr || npc->agentState != AgentState::HIT) return;
  const Daruvex::Effect::RagDoll* ragDoll = npc->RagDoll();
  if (ragDoll == nullptr || ragDoll->Enabled()) return;
  const engine::RigidBody* hips = ragDoll->GetRagdollBone(engine::HumanBone::HIPS);
  if (hips == nullptr) {
    // Without a body on the hips there is no resting height to go by: the corpse stays.
    if (!_reportedNoHips) {
      // OnFrame comes back here every frame while the hips have no body, so the flag keeps the log
      // to one line.
      _reportedNoHips = true;
      engine::Log::Warning(Name() + ": FallAndDisappear needs a ragdoll body on the hips; the corpse stays",
                           &GetSceneObject());
    }
    return;
  }
  // Hips at y 1.0 go; at 1.2 they stay and are measured again next frame.
  if (hips->GetTransform().Position().y <= kDisappearHeight) npc->GetSceneObject().SetActive(false);
}
