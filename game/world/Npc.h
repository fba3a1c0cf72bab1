#pragma once
// Base of every non-player character. It finds its navigation, off-mesh-link, behaviour-tree,
// ragdoll and appearance components, drives its animator through a small command surface (what the
// behaviour-tree tasks, the firing states and the cutscenes call), answers the questions the tasks
// ask, plays ladder and jump animations over the navigation mesh's links, fires rockets and throws
// smoke grenades.
//
// The commands only set the character's state and animator parameters: the tasks move the
// navigation agent themselves, and the firing states fire the shots.
#include <vector>

#include "engine/animation/MotionClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "engine/navigation/NavigationLinkData.h"
#include "engine/physics/RayHit.h"
#include "game/world/AIInfo.h"
#include "game/world/Agent.h"
#include "game/world/AnimParamsNpc.h"
#include "game/world/Sensor.h"

class Appearance;
class ShootData;
namespace engine {
class NavigationAgent;
}
namespace Daruvex::AI::BT {
class BehaviorTreeAgent;
}
namespace Daruvex::AI::Locomotion {
class NavMeshOffLinkAgent;
}
namespace Daruvex::Effect {
class RagDoll;
}
namespace Daruvex::Movement {
class Projectile;
}

class Npc : public engine::CopyableComponent<Npc, Agent> {
 public:
  static constexpr float kSmokeGrenadeDelay = 1.2f;  // from the throw to the grenade's flight
  static constexpr float kSmokeDelay = 1.0f;         // from the flight to the smoke

  // ---- Designer fields ------------------------------------------------------------------------
  engine::Ref<engine::SceneObject> cover;  // the assigned cover point (carries a Cover)
  engine::Ref<Agent> target;               // whom it fights
  engine::Ref<engine::SceneObject> fakeRocket;  // the rocket shown on the launcher
  engine::Ref<Sight> sight;
  engine::Ref<Smell> smell;
  engine::Ref<Hear> hear;
  bool onAir = false;  // climbing, jumping or falling over a link
  bool alwayseRagDollOnHit = false;
  bool verticalPointerToTarget = false;
  AIInfo aiInfo;
  ArrowType arrowType = ArrowType::NONE;
  engine::Vector3 arrowOffset{0.0f, 3.0f, 0.0f};
  std::vector<engine::MotionClip> _smokeGrenadeAnimations;  // one flight per throw index
  engine::Ref<engine::Transform> headObj;  // origin of the line-of-fire test; else the head bone
  bool _ladderUpNearEnd = false;

  // ---- Components of its own object, found at creation --------------------------------------------
  AnimParamsNpc* AnimParams() const;
  engine::NavigationAgent* NavMeshAgent() const;
  Daruvex::AI::Locomotion::NavMeshOffLinkAgent* NavMeshOffLinkAgent() const;
  Daruvex::AI::BT::BehaviorTreeAgent* BehaviorTreeAgent() const;
  Daruvex::Effect::RagDoll* RagDoll() const;
  ::Appearance* Appearance() const;

  // ---- Commands ---------------------------------------------------------------------------------
  void DoDuty();
  void DoCombat();
  void Stand();
  void Crouch();
  void Prone();
  // The walk animation on and off.
  void Move();
  void Stop();
  // Asks the animator to fire from the current cover.
  void Shoot() override;
  // A smoke grenade leaves kSmokeGrenadeDelay later when there is a flight for the index.
  void Throw(int throwIdx);
  // Plays its own sound; with a range and a kind, the sound is also heard around it.
  void MakeSound(float hearRange, MakeSoundType soundType);
  // Switches off its navigation, link traversal and behaviour tree for good.
  void CloseAI();
  // Fires the weapon asset's rocket from fakeRocket at the target (unpooled).
  void ShootRocket();

  // ---- Questions --------------------------------------------------------------------------------
  // Navigation speed: 1 on duty; in combat 3 standing, 2 crouching, 0 prone; otherwise 0.
  float Speed() const;
  // The assigned cover point's status; NONE without one.
  ::CoverStatus CoverStatus() const;
  bool HasCover(::CoverStatus coverStatus) const;
  // A ray from the head towards the target first hits something tagged as the target is.
  bool TargetInLine() const;
  // Within aiInfo.maxShootDistance of the target (always, with 0).
  bool TargetInShootDistance() const;
  // The shoot asset's entry for the weapon and the current cover; null when none.
  ::ShootData* ShootData() const;

  // ---- Off-mesh links (bound to the link agent before the first frame) ---------------------------
  void OnManualLinkBegin(const engine::NavigationLinkData& data);
  void OnManualLinkMoving(const engine::NavigationLinkData& data);
  void OnManualLinkEnd(const engine::NavigationLinkData& data);
  void OnJumpBegin(const engine::NavigationLinkData& data);
  void OnJumpEnd(const engine::NavigationLinkData& data);
  void OnFall(const engine::NavigationLinkData& data);
  void OnLand(const engine::NavigationLinkData& data);

  // ---- Rocket listeners ---------------------------------------------------------------------------
  void OnTargetHitRocket(Daruvex::Movement::Projectile& projectile, const engine::RayHit& hit, bool destroyBullet);
  void OnMaxRangeRocket(Daruvex::Movement::Projectile& projectile);

  // ---- Steps ------------------------------------------------------------------------------------
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDisable() override;
  engine::Transform* GetMuzzlePeer() override { return MuzzlePeer(); }
  engine::Transform* GetCapsule() override { return gunCapsule.Get(); }
  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  // Animator parameters through the holder's ids; nothing without an animator or a holder.
  void SetTrigger(int AnimParamsNpc::*param) const;
  void SetFloat(int AnimParamsNpc::*param, float value) const;
  void SetInteger(int AnimParamsNpc::*param, int value) const;

 private:
  enum class LinkArea : int { OTHER = 0, LADDER = 1, BIG_JUMP = 2 };
  LinkArea AreaOf(const engine::NavigationLinkData& data) const;
  void BindLinkCallbacks();
  engine::Routine SmokeGrenade(int throwIdx, float delay, float smokeDelay);

  engine::Ref<AnimParamsNpc> animParams_;
  engine::Ref<engine::NavigationAgent> navMeshAgent_;
  engine::Ref<Daruvex::AI::Locomotion::NavMeshOffLinkAgent> offLinkAgent_;
  engine::Ref<Daruvex::AI::BT::BehaviorTreeAgent> behaviorTreeAgent_;
  engine::Ref<Daruvex::Effect::RagDoll> ragDoll_;
  engine::Ref<::Appearance> appearance_;
};
