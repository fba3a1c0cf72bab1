/*
 * Caches the character's components at creation, turns commands into state fields plus animator
 * parameters, and answers questions from those fields and the assigned cover and target. DoDuty,
 * DoCombat and the pose commands write agentState and agentPose, which Speed reads, so a caller
 * sets them before it asks for a speed. CoverStatus feeds HasCover, Shoot and ShootData, so a
 * newly assigned cover point counts in all three from their next call. Link callbacks and the
 * delayed grenade run later than the calls that set them up.
 */
#include "game/world/Npc.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "framework/ai/BehaviorTreeAgent.h"
#include "framework/ai/locomotion/NavMeshOffLinkAgent.h"
#include "framework/motion/RagDoll.h"
#include "game/flow/AssetDataMgr.h"
#include "game/flow/AssetShoot.h"
#include "game/world/Appearance.h"
#include "game/world/ArrowMgr.h"
#include "game/world/Cover.h"
#include "game/world/SoundMaker.h"

using Daruvex::AI::BT::BehaviorTreeAgent;
using Daruvex::AI::Locomotion::NavMeshOffLinkAgent;
using Daruvex::Effect::RagDoll;

AnimParamsNpc* Npc::AnimParams() const { return animParams_.Get(); }
engine::NavigationAgent* Npc::NavMeshAgent() const { return navMeshAgent_.Get(); }
NavMeshOffLinkAgent* Npc::NavMeshOffLinkAgent() const { return offLinkAgent_.Get(); }
BehaviorTreeAgent* Npc::BehaviorTreeAgent() const { return behaviorTreeAgent_.Get(); }
RagDoll* Npc::RagDoll() const { return ragDoll_.Get(); }
::Appearance* Npc::Appearance() const { return appearance_.Get(); }

// ---- Steps ------------------------------------------------------------------------------------------

void Npc::OnCreate() {
  Agent::OnCreate();
  animParams_ = GetComponent<AnimParamsNpc>();
  navMeshAgent_ = GetComponent<engine::NavigationAgent>();
  offLinkAgent_ = GetComponent<Daruvex::AI::Locomotion::NavMeshOffLinkAgent>();
  behaviorTreeAgent_ = GetComponent<Daruvex::AI::BT::BehaviorTreeAgent>();
  ragDoll_ = GetComponent<Daruvex::Effect::RagDoll>();
  appearance_ = GetComponent<::Appearance>();
  // A head assigned by the designer is kept; the bone only fills an empty field.
  if (!headObj && Animator() != nullptr) headObj = Animator()->GetBoneTransform(engine::HumanBone::HEAD);
}

void Npc::OnFirstFrame() {
  Agent::OnFirstFrame();
  agentType = AgentType::NPC;
  BindLinkCallbacks();
  ArrowMgr* arrows = ArrowMgr::Instance();
  // OnEnable may have shown the arrow already, so HasArrow keeps this from asking for it twice.
  if (arrowType != ArrowType::NONE && arrows != nullptr && !arrows->HasArrow(GetSceneObject())) {
    arrows->ShowArrow(GetSceneObject(), arrowType, arrowOffset);
  }
}

void Npc::OnEnable() {
  ArrowMgr* arrows = ArrowMgr::Instance();
  if (arrowType != ArrowType::NONE && arrows != nullptr) arrows->ShowArrow(GetSceneObject(), arrowType, arrowOffset);
}

void Npc::OnDisable() {
  ArrowMgr* arrows = ArrowMgr::Instance();
  // An object that is already destroyed is not handed to the arrow manager.
  if (arrowType != ArrowType::NONE && arrows != nullptr && !GetSceneObject().IsDestroyed()) {
    arrows->HideArrow(GetSceneObject());
  }
}

void Npc::BindLinkCallbacks() {
  Daruvex::AI::Locomotion::NavMeshOffLinkAgent* links = offLinkAgent_.Get();
  if (links == nullptr) return;
  // The callbacks hold a Ref and look the character up at each call, so a link event that comes
  // after it is gone does nothing.
  const engine::Ref<Npc> self(this);
  auto bind = [self](void (Npc::*handler)(const engine::NavigationLinkData&)) {
    return [self, handler](const engine::NavigationLinkData& data) {
      if (Npc* npc = self.Get()) (npc->*handler)(data);
    };
  };
  links->onManualLinkBegin = bind(&Npc::OnManualLinkBegin);
  links->onManualLinkMoving = bind(&Npc::OnManualLinkMoving);
  links->onManualLinkEnd = bind(&Npc::OnManualLinkEnd);
  links->onJumpBegin = bind(&Npc::OnJumpBegin);
  links->onJumpEnd = bind(&Npc::OnJumpEnd);
  links->onFall = bind(&Npc::OnFall);
  links->onLand = bind(&Npc::OnLand);
}

// ---- Animator parameters -----------------------------------------------------------------------------

void Npc::SetTrigger(int AnimParamsNpc::*param) const {
  engine::Animator* animator = Animator();
  const AnimParamsNpc* ids = AnimParams();
  // The member pointer picks the id out of this character's holder, so callers name a field such
  // as shootParamID and never handle the id itself.
  if (animator != nullptr && ids != nullptr) animator->SetTrigger(ids->*param);
}

void Npc::SetFloat(int AnimParamsNpc::*param, float value) const {
  engine::Animator* animator = Animator();
  const AnimParamsNpc* ids = AnimParams();
  if (animator != nullptr && ids != nullptr) animator->SetFloat(ids->*param, value);
}

void Npc::SetInteger(int AnimParamsNpc::*param, int value) const {
  engine::Animator* animator = Animator();
  const AnimParamsNpc* ids = AnimParams();
  if (animator != nullptr && ids != nullptr) animator->SetInteger(ids->*param, value);
}

// ---- Commands ---------------------------------------------------------------------------------------

void Npc::DoDuty() {
  // The field is set apart from the animator parameter, so Speed follows the new state even
  // without an animator.
  agentState = AgentState::DUTY;
  SetInteger(&AnimParamsNpc::agentStateParamID, static_cast<int>(agentState));
}

void Npc::DoCombat() {
  agentState = AgentState::COMBAT;
  SetInteger(&AnimParamsNpc::agentStateParamID, static_cast<int>(agentState));
}

void Npc::Stand() {
  agentPose = AgentPose::STAND;
  // The pose goes out as half its enum value, so neighbouring values lie 0.5 apart: a pose of
  // value 1 sends 0.5. Crouch and Prone must keep the same scale.
  SetFloat(&AnimParamsNpc::agentPoseParamID, static_cast<float>(agentPose) * 0.5f);
}

void Npc::Crouch() {
  agentPose = AgentPose::CROUCH;
  SetFloat(&AnimParamsNpc::agentPoseParamID, static_cast<float>(agentPose) * 0.5f);
}

void Npc::Prone() {
  agentPose = AgentPose::PRONE;
  SetFloat(&AnimParamsNpc::agentPoseParamID, static_cast<float>(agentPose) * 0.5f);
}

void Npc::Move() { SetFloat(&AnimParamsNpc::movingParamID, 1.0f); }

void Npc::Stop() { SetFloat(&AnimParamsNpc::movingParamID, 0.0f); }

void Npc::Shoot() {
  SetTrigger(&AnimParamsNpc::shootParamID);
  // Assigning cover sends nothing to the animator, so the status is sent along with each shot.
  SetInteger(&AnimParamsNpc::coverStatusParamID, static_cast<int>(CoverStatus()));
}

void Npc::Throw(int throwIdx) {
  SetTrigger(&AnimParamsNpc::throwParamID);
  // The throw trigger is set whatever the index. With two flights, 0 and 1 also start a grenade,
  // while -1 and 2 only animate.
  if (throwIdx >= 0 && throwIdx < static_cast<int>(_smokeGrenadeAnimations.size())) {
    StartRoutine(SmokeGrenade(throwIdx, kSmokeGrenadeDelay, kSmokeDelay));
  }
}

void Npc::MakeSound(float hearRange, MakeSoundType soundType) {
  if (engine::AudioSource* audio = AudioSource()) audio->Play();
  if (hearRange > 0.0f && soundType != MakeSoundType::NONE) {
    if (SoundMaker* sounds = SoundMaker::Instance()) {
      sounds->MakeSound(this, GetTransform().Position(), hearRange, soundType);
    }
  }
}

void Npc::CloseAI() {
  if (engine::NavigationAgent* agent = NavMeshAgent()) agent->SetEnabled(false);
  if (auto* links = offLinkAgent_.Get()) links->SetEnabled(false);
  if (auto* tree = behaviorTreeAgent_.Get()) tree->SetEnabled(false);
}

// ---- Questions --------------------------------------------------------------------------------------

float Npc::Speed() const {
  // MyWalkToImpl and MyWanderImpl copy the result once at their start, so a later change of pose
  // or state does not alter their copy.
  switch (agentState) {
    case AgentState::DUTY:
      return 1.0f;
    case AgentState::COMBAT:
      switch (agentPose) {
        case AgentPose::STAND:
          return 3.0f;
        case AgentPose::CROUCH:
          return 2.0f;
        default:
          return 0.0f;
      }
    default:
      return 0.0f;
  }
}

::CoverStatus Npc::CoverStatus() const {
  // NONE has three sources: no cover object, an object without a Cover component, and a Cover
  // whose own status is NONE.
  const engine::SceneObject* point = cover.Get();
  const Cover* c = point != nullptr ? point->GetComponent<Cover>() : nullptr;
  return c != nullptr ? c->coverStatus : ::CoverStatus::NONE;
}

// The test of cover itself matters for NONE: HasCover(NONE) is false with no cover object,
// although CoverStatus() then equals NONE.
bool Npc::HasCover(::CoverStatus coverStatus) const { return cover && CoverStatus() == coverStatus; }

bool Npc::TargetInLine() const {
  const Agent* t = target.Get();
  if (t == nullptr) return false;
  // Without a head the line starts at the character's own position.
  const engine::Transform* head = headObj.Get();
  // The ray is aimed at the target's own position, not at its head.
  const engine::Vector3 from = head != nullptr ? head->Position() : GetTransform().Position();
  // The ray starts inside the own head's collider, which does not count as a hit.
  const auto hit = engine::PhysicsWorld::Of(GetWorld()).RayCast(from, t->GetTransform().Position() - from);
  const engine::Collider* collider = hit ? hit->GetCollider() : nullptr;
  // Tags are compared, not objects: another object with the target's tag in front of it counts as
  // a clear line, while one with a different tag blocks it.
  return collider != nullptr && collider->CompareTag(t->Tag());
}

bool Npc::TargetInShootDistance() const {
  const Agent* t = target.Get();
  if (t == nullptr) return false;
  // The target test comes first, so a missing target gives false even without a limit. With a
  // limit of 20, a target exactly 20 away is still in range.
  if (aiInfo.maxShootDistance == 0.0f) return true;
  return glm::distance(t->GetTransform().Position(), GetTransform().Position()) <= aiInfo.maxShootDistance;
}

::ShootData* Npc::ShootData() const {
  const AssetDataMgr* data = AssetDataMgr::Instance();
  const AssetShoot* shoots = data != nullptr ? data->GetAssetShoot() : nullptr;
  // Null comes from a missing manager or shoot asset as well as a missing entry, so callers test
  // the result. A new cover can select another entry.
  return shoots != nullptr ? shoots->Get(weaponType, CoverStatus()) : nullptr;
}

// _ladderUpNearEnd and the component Refs are not visited: the start of each climb up resets the
// first, and OnCreate finds the others.
void Npc::VisitFields(engine::FieldVisitor& v) {
  Agent::VisitFields(v);
  engine::VisitField(v, "cover", cover);
  engine::VisitField(v, "target", target);
  engine::VisitField(v, "fakeRocket", fakeRocket);
  engine::VisitField(v, "sight", sight);
  engine::VisitField(v, "smell", smell);
  engine::VisitField(v, "hear", hear);
  engine::VisitField(v, "onAir", onAir);
  engine::VisitField(v, "alwayseRagDollOnHit", alwayseRagDollOnHit);
  engine::VisitField(v, "verticalPointerToTarget", verticalPointerToTarget);
  engine::VisitField(v, "aiInfo", aiInfo);
  engine::VisitField(v, "arrowType", arrowType);
  engine::VisitField(v, "arrowOffset", arrowOffset);
  engine::VisitField(v, "_smokeGrenadeAnimations", _smokeGrenadeAnimations);
  engine::VisitField(v, "headObj", headObj);
}
