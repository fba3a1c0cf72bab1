#pragma once
// Conditions on the tree's own character in a fight: its cover, whether its target is one it can
// fight, in its line of fire and within its shooting distance.
#include "framework/ai/Conditional.h"
#include "game/world/GameEnums.h"
#include "game/world/OwnNpcCondition.h"

namespace Daruvex::AI::BT {

// Its assigned cover point is of one kind.
class HasCoverImpl : public OwnNpcConditionImpl {
 public:
  ::CoverStatus _coverStatus = ::CoverStatus::NONE;

  HasCoverImpl() : OwnNpcConditionImpl("HasCover") {}
  bool Check() override;
  void VisitFields(engine::FieldVisitor& v) override;
};
class HasCover : public Conditional<HasCoverImpl> {};

// It has a target, and the target is on duty or fighting (not hit, dodging or gone).
class IsTargetSeenImpl : public OwnNpcConditionImpl {
 public:
  IsTargetSeenImpl() : OwnNpcConditionImpl("IsTargetSeen") {}
  bool Check() override;
};
class IsTargetSeen : public Conditional<IsTargetSeenImpl> {};

// The first thing a ray from its head towards the target hits is the target.
class TargetInLineImpl : public OwnNpcConditionImpl {
 public:
  TargetInLineImpl() : OwnNpcConditionImpl("TargetInLine") {}
  bool Check() override;
};
class TargetInLine : public Conditional<TargetInLineImpl> {};

// Its target is within its shooting distance.
class TargetInShootDistanceImpl : public OwnNpcConditionImpl {
 public:
  TargetInShootDistanceImpl() : OwnNpcConditionImpl("TargetInShootDistance") {}
  bool Check() override;
};
class TargetInShootDistance : public Conditional<TargetInShootDistanceImpl> {};

}  // namespace Daruvex::AI::BT
