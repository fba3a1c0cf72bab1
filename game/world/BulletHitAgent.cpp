/*
 * Turns a hit on one hit box into the state of the whole character, found through rootObj. OnHit
 * first filters out characters already HIT, then splits the player from the others, and for an Npc
 * goes on to the effect, the AI shutdown and either a ragdoll or an animation. The agentState is
 * shared by the character's hit boxes, so the first hit that counts shuts out the later ones.
 */
#include "game/world/BulletHitAgent.h"

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/RigidBody.h"
#include "framework/motion/RagDoll.h"
#include "game/world/ArrowMgr.h"
#include "game/world/HitFXMgr.h"
#include "game/world/Npc.h"
#include "game/world/NpcAnimatorParams.h"
#include "game/world/Sensor.h"
#include "game/world/SoundMaker.h"

Agent* BulletHitAgent::RootAgent() const {
  engine::SceneObject* root = rootObj.Get();
  return root != nullptr ? root->GetComponent<Agent>() : nullptr;
}

void BulletHitAgent::StopCharacter(Npc& npc) {
  npc.CloseAI();
  // A character with arrow type NONE has no marker to hide.
  if (ArrowMgr* arrows = ArrowMgr::Instance(); arrows != nullptr && npc.arrowType != ArrowType::NONE) {
    arrows->HideArrow(npc.GetSceneObject());
  }
}

Npc* BulletHitAgent::RootNpcNotHit() const {
  engine::SceneObject* root = rootObj.Get();
  Npc* npc = root != nullptr ? root->GetComponent<Npc>() : nullptr;
  // Callers must set HIT themselves, or the next hit finds the character again.
  return npc != nullptr && npc->agentState != AgentState::HIT ? npc : nullptr;
}

void BulletHitAgent::OnHit(engine::SceneObject& bullet, const engine::Vector3& hitPoint, const engine::Vector3& hitNormal) {
  Agent* agent = RootAgent();
  // A second bullet, or the same one on another hit box, stops here, so the death animation and
  // the blood are not started twice.
  if (agent == nullptr || agent->agentState == AgentState::HIT) return;
  LogHit();
  if (agent->agentType != AgentType::NPC) {
    // The player: moving into or out of cover does not protect, sitting in it does.
    if (agent->agentState != AgentState::DODGE) agent->agentState = AgentState::HIT;
    return;
  }
  // Characters do not hurt each other.
  if (ShotByNpc(bullet)) return;

  agent->agentState = AgentState::HIT;
  HitFXMgr* fx = HitFXMgr::Instance();
  if (fx != nullptr) {
    // The normal is scaled to length 1 first, so the lift is fxOffset whatever length comes in:
    // 0.1 by default.
    fx->CreateHitFX(GetSceneObject(), hitPoint + engine::Normalized(hitNormal) * fxOffset, hitNormal, 0.0f,
                    &GetTransform());
  }
  // An agent of type NPC that is not an Npc object keeps its HIT state and effect but has no AI or
  // animation to handle.
  Npc* npc = dynamic_cast<Npc*>(agent);
  if (npc == nullptr) return;
  StopCharacter(*npc);
  if (npc->onAir || npc->alwayseRagDollOnHit) {
    UseRagDoll(*npc, bullet);
  } else {
    if (fx != nullptr) fx->CreateBloodFloor(npc->GetTransform().Position(), engine::Vec3::up, 0.0f, nullptr);
    engine::Random& random = engine::Random::Shared();
    if (GetSceneObject().CompareTag("Body") || GetSceneObject().CompareTag("Head")) {
      SetNpcInteger(*npc, &AnimParamsNpc::rndValParamID, random.Range(0, 6));
      SetNpcTrigger(*npc, &AnimParamsNpc::deadParamID);
      // Set for Body and Head hits alone; an injured or ragdolled character is HIT without this
      // flag being set here.
      npc->isDead = true;
    } else {
      SetNpcInteger(*npc, &AnimParamsNpc::rndValParamID, random.Range(0, 3));
      SetNpcTrigger(*npc, &AnimParamsNpc::injuryParamID);
    }
  }
  // Reached by the ragdoll and the animation branch alike.
  if (Sight* sight = npc->sight.Get()) sight->OnHit();
  if (ShotByPlayer(bullet) && PlayerMakesSoundOnHit()) {
    if (SoundMaker* sounds = SoundMaker::Instance()) sounds->MakeSound(npc, hitPoint, 4.0f, MakeSoundType::HIT);
  }
}

void BulletHitAgent::UseRagDoll(Npc& npc, const engine::SceneObject& bullet) {
  // The animator goes off before the ragdoll comes on, so that the two do not both drive the
  // bones.
  if (engine::Animator* animator = npc.Animator()) animator->SetEnabled(false);
  Daruvex::Effect::RagDoll* ragDoll = npc.RagDoll();
  if (ragDoll == nullptr) return;
  ragDoll->EnableRagDoll();
  if (engine::RigidBody* hips = ragDoll->GetRagdollBone(engine::HumanBone::HIPS)) {
    hips->AddForce(bullet.GetTransform().Forward() * kRagDollImpulse, engine::ForceMode::IMPULSE);
  }
}

void BulletHitAgent::VisitFields(engine::FieldVisitor& v) {
  BulletHit::VisitFields(v);
  engine::VisitField(v, "fxOffset", fxOffset);
}
