#pragma once
// Conditions on the tree's own character in a fight: its cover, whether its target is one it can
// fight, in its line of fire and within its shooting distance.
#include "engine/core/Ref.h"
#include "framework/ai/Conditional.h"
#include "framework/ai/ConditionalImpl.h"
#include "game/world/GameEnums.h"

class Npc;

namespace Daruvex::AI::BT {

// Its assigned cover point is of one kind.
class HasCoverImpl : public ConditionalImpl {
 public:
  ::CoverStatus _coverStatus = ::CoverStatus::NONE;

  void OnAwake() override;
  bool Check() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  engine::Ref<Npc> _npc;
};
class HasCover : public Conditional<HasCoverImpl> {};

// It has a target, and the target is on duty or fighting (not hit, dodging or gone).
class IsTargetSeenImpl : public ConditionalImpl {
 public:
  void OnAwake() override;
  bool Check() override;

 private:
  engine::Ref<Npc> _npc;
};
class IsTargetSeen : public Conditional<IsTargetSeenImpl> {};

// The first thing a ray from its head towards the target hits is the target.
class TargetInLineImpl : public ConditionalImpl {
 public:
  void OnAwake() override;
  bool Check() override;

 private:
  engine::Ref<Npc> _npc;
};
class TargetInLine : public Conditional<TargetInLineImpl> {};

// Its target is within its shooting distance.
class TargetInShootDistanceImpl : public ConditionalImpl {
 public:
  void OnAwake() override;
  bool Check() override;

 private:
  engine::Ref<Npc> _npc;
};
class TargetInShootDistance : public Conditional<TargetInShootDistanceImpl> {};

}  // namespace Daruvex::AI::BT
