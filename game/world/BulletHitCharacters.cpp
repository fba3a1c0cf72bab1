/*
 * Varies the character hit reaction for particular roles. Two of the classes replace the base's
 * OnHit outright, and the other two run it and then reveal blood that already stands hidden in the
 * scene. RootAgent and RootNpcNotHit find the character whose state is changed.
 */
#include "game/world/BulletHitCharacters.h"

#include "game/world/Npc.h"

namespace {

void Show(const engine::Ref<engine::SceneObject>& object) {
  if (engine::SceneObject* o = object.Get()) o->SetActive(true);
}

}  // namespace

void BulletHitAgentSimple::OnHit(engine::SceneObject&, const engine::Vector3&, const engine::Vector3&) {
  Agent* agent = RootAgent();
  if (agent != nullptr && agent->agentState != AgentState::HIT) agent->agentState = AgentState::HIT;
}

void BulletHitBossHelicopterDriver::OnHit(engine::SceneObject& bullet, const engine::Vector3&, const engine::Vector3&) {
  Npc* driver = RootNpcNotHit();
  // Once he is HIT the lookup gives null, so the blood and the push happen once.
  if (driver == nullptr) return;
  Show(_blood);
  driver->agentState = AgentState::HIT;
  // Calls the ragdoll directly: the base's shooter test, impact effect and AI shutdown are not
  // part of this reaction.
  UseRagDoll(*driver, bullet);
}

void BulletHitBossHelicopterDriver::VisitFields(engine::FieldVisitor& v) {
  BulletHitAgent::VisitFields(v);
  engine::VisitField(v, "_blood", _blood);
}

void BulletHitHostageVillain::OnHit(engine::SceneObject& bullet, const engine::Vector3& hitPoint,
                                    const engine::Vector3& hitNormal) {
  // Holding his hostage he is out of reach; released, he is an ordinary target.
  Agent* villain = RootAgent();
  // The base turns him from CRASH to HIT, so shots after that end here too.
  if (villain == nullptr || villain->agentState != AgentState::CRASH) return;
  BulletHitAgent::OnHit(bullet, hitPoint, hitNormal);
  Show(_wallBlood);
}

void BulletHitHostageVillain::VisitFields(engine::FieldVisitor& v) {
  BulletHitAgent::VisitFields(v);
  engine::VisitField(v, "_wallBlood", _wallBlood);
}

void BulletHitJack::OnHit(engine::SceneObject& bullet, const engine::Vector3& hitPoint, const engine::Vector3& hitNormal) {
  BulletHitAgent::OnHit(bullet, hitPoint, hitNormal);
  Show(_carBlood);
}

void BulletHitJack::VisitFields(engine::FieldVisitor& v) {
  BulletHitAgent::VisitFields(v);
  engine::VisitField(v, "_carBlood", _carBlood);
}
