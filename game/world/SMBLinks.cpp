/*
 * Orients a character while its navigation agent crosses a link. Both states ask LinkOf for the
 * current link on each call and leave the rotation alone when it reports none. The jump takes its
 * direction from the link's end points, the ladder from an authored transform.
 */
#include "game/world/SMBLinks.h"

#include "engine/core/Clock.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationLink.h"
#include "game/world/Npc.h"

namespace {

// The link the character's agent is on; invalid when none.
engine::NavigationLinkData LinkOf(const Npc& npc) {
  const engine::NavigationAgent* agent = npc.NavMeshAgent();
  // The default record returned here must read as not valid, as both callers test only that.
  if (agent == nullptr || !agent->IsOnOffMeshLink()) return {};
  return agent->CurrentOffMeshLinkData();
}

}  // namespace

void SMBJump::OnUpdate(engine::Animator& animator, const engine::StateInfo& stateInfo, int layerIndex) {
  SMBBase::OnEnter(animator, stateInfo, layerIndex);  // the character, looked up again
  Npc* n = npc.Get();
  if (n == nullptr) return;
  const engine::NavigationLinkData link = LinkOf(*n);
  if (!link.valid) return;
  engine::Transform& self = n->GetTransform();
  // Adding the link's direction to the character's own position makes the facing independent of
  // where it is on the link. A link from (0, 2, 0) to (3, 0, 4) gives (0.6, 0, 0.8).
  FaceHorizontally(self, self.Position() + (link.endPos - link.startPos));
}

void SMBLadder::OnMove(engine::Animator&, const engine::StateInfo&, int) {
  // Uses the character found when the state was entered, unlike the jump.
  Npc* n = npc.Get();
  if (n == nullptr) return;
  const engine::NavigationLinkData link = LinkOf(*n);
  if (!link.valid) return;
  const engine::NavigationLink* ladder = link.link.Get();
  const engine::Transform* start = ladder != nullptr ? ladder->startTransform.Get() : nullptr;
  if (start == nullptr) {
    WarnOnce("climbs a link without an authored start transform; it keeps its rotation");
    return;
  }
  engine::Transform& self = n->GetTransform();
  // The factor reaches 1 at a frame of 0.005 s.
  self.SetRotation(engine::Lerp(self.Rotation(), start->Rotation(), engine::Time::DeltaTime() * 200.0f));
}
