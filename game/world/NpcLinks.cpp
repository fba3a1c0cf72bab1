// The character's animations over the navigation mesh's links: ladders and big jumps are authored
// links told apart by their area; drops and jumps across gaps come from the link agent's own kinds.
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationSystem.h"
#include "game/world/Npc.h"

namespace {

// Links are followed in the direction of travel: "up" climbs.
bool GoesUp(const engine::NavigationLinkData& data) { return data.startPos.y < data.endPos.y; }

}  // namespace

Npc::LinkArea Npc::AreaOf(const engine::NavigationLinkData& data) const {
  const engine::NavigationLink* link = data.link.Get();
  if (link == nullptr) return LinkArea::OTHER;
  const engine::NavigationAreas& areas = engine::NavigationSystem::Of(GetWorld()).Areas();
  if (link->area == areas.AreaFromName("Ladder")) return LinkArea::LADDER;
  if (link->area == areas.AreaFromName("BigJump")) return LinkArea::BIG_JUMP;
  return LinkArea::OTHER;
}

void Npc::OnManualLinkBegin(const engine::NavigationLinkData& data) {
  switch (AreaOf(data)) {
    case LinkArea::LADDER:
      if (GoesUp(data)) {
        SetTrigger(&AnimParamsNpc::ladderUpStartParamID);
        _ladderUpNearEnd = false;
      } else {
        SetTrigger(&AnimParamsNpc::ladderDownStartParamID);
      }
      onAir = true;
      break;
    case LinkArea::BIG_JUMP:
      SetTrigger(&AnimParamsNpc::jumpStartParamID);
      onAir = true;
      break;
    case LinkArea::OTHER:
      break;
  }
}

void Npc::OnManualLinkMoving(const engine::NavigationLinkData& data) {
  if (AreaOf(data) != LinkArea::LADDER || !GoesUp(data) || _ladderUpNearEnd) return;
  const engine::NavigationAgent* agent = NavMeshAgent();
  const float halfHeight = agent != nullptr ? 0.5f * agent->height : 0.0f;
  // The climb's end animation starts once the top is within half the character's height.
  if (data.endPos.y <= GetTransform().Position().y + halfHeight) {
    SetTrigger(&AnimParamsNpc::ladderUpEndParamID);
    _ladderUpNearEnd = true;
  }
}

void Npc::OnManualLinkEnd(const engine::NavigationLinkData& data) {
  switch (AreaOf(data)) {
    case LinkArea::LADDER:
      if (!GoesUp(data)) SetTrigger(&AnimParamsNpc::ladderDownEndParamID);
      onAir = false;
      break;
    case LinkArea::BIG_JUMP:
      SetTrigger(&AnimParamsNpc::jumpEndParamID);
      onAir = false;
      break;
    case LinkArea::OTHER:
      break;
  }
}

void Npc::OnJumpBegin(const engine::NavigationLinkData&) {
  SetTrigger(&AnimParamsNpc::jumpStartParamID);
  onAir = true;
}

void Npc::OnJumpEnd(const engine::NavigationLinkData&) {
  SetTrigger(&AnimParamsNpc::jumpEndParamID);
  onAir = false;
}

void Npc::OnFall(const engine::NavigationLinkData&) {
  SetTrigger(&AnimParamsNpc::fallParamID);
  onAir = true;
}

void Npc::OnLand(const engine::NavigationLinkData&) {
  SetTrigger(&AnimParamsNpc::landParamID);
  onAir = false;
}
