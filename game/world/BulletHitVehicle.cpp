/*
 * Turns a bullet's power into lost hit points, reports the remaining share to the UI and, at zero,
 * marks the vehicle and its riders HIT. That state then shuts out later bullets, so a vehicle goes
 * down just once.
 */
#include "game/world/BulletHitVehicle.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/flow/UIFacadeComponent.h"
#include "game/flow/messages/UIMessages.h"
#include "game/world/BulletProp.h"
#include "game/world/Npc.h"
#include "game/world/Vehicle.h"

void BulletHitVehicle::OnHit(engine::SceneObject& bullet, const engine::Vector3&, const engine::Vector3&) {
  auto* vehicle = dynamic_cast<Vehicle*>(RootAgent());
  if (vehicle == nullptr || vehicle->agentState == AgentState::HIT) return;
  const BulletProp* prop = PropOf(bullet);
  vehicle->hp -= prop != nullptr ? prop->power : 0.0f;
  // The bar shows what is left, never less than nothing.
  vehicle->hp = std::max(vehicle->hp, 0.0f);
  // Sent before the check for zero, so the last hit empties the bar too: of 200 points with 50
  // left, a power of 20 gives 0.15 and a power of 80 gives 0.
  Send2UI(vehicle->maxHP > 0.0f ? vehicle->hp / vehicle->maxHP : 0.0f);
  if (vehicle->hp > 0.0f) return;
  vehicle->agentState = AgentState::HIT;
  // The riders go down with their vehicle: a gunman on a wreck fires no more.
  for (const engine::Ref<Agent>& rider : _riders) {
    Agent* a = rider.Get();
    if (a == nullptr) continue;
    a->agentState = AgentState::HIT;
    if (auto* npc = dynamic_cast<Npc*>(a)) StopCharacter(*npc);
  }
}

void BulletHitVehicle::Send2UI(float hp) {
  UIFacadeComponent* ui = UIFacadeComponent::Instance();
  if (ui == nullptr) {
    engine::Log::Error("BulletHitVehicle: no UIFacadeComponent; the craft bar is not told the hit points",
                       &GetSceneObject());
    return;
  }
  // Taken from the pool only once there is a receiver, so no message is drawn and left unsent.
  MsgUpdateCraftHP* msg = MsgUpdateCraftHP::pool.Get();
  msg->hp = hp;
  ui->SendMsg(msg);
}

void BulletHitVehicle::VisitFields(engine::FieldVisitor& v) {
  BulletHitAgent::VisitFields(v);
  engine::VisitField(v, "_riders", _riders);
}
