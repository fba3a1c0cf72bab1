#pragma once
// Conditions on what the tree's own character has sensed: a corpse waiting to be dealt with, a
// sound heard, a sound of one kind heard. They only read the senses; the tasks that deal with a
// corpse or a sound clear it.
#include "framework/ai/Conditional.h"
#include "game/world/GameEnums.h"
#include "game/world/OwnNpcCondition.h"

namespace Daruvex::AI::BT {

// Its sight, or else its smell, has found a corpse not yet dealt with.
class FoundNewCorpseImpl : public OwnNpcConditionImpl {
 public:
  FoundNewCorpseImpl() : OwnNpcConditionImpl("FoundNewCorpse") {}
  bool Check() override;
};
class FoundNewCorpse : public Conditional<FoundNewCorpseImpl> {};

// Its hearing holds a sound; the flag stays set for the task that walks to it.
class HeardSoundImpl : public OwnNpcConditionImpl {
 public:
  HeardSoundImpl() : OwnNpcConditionImpl("HeardSound") {}
  bool Check() override;

 protected:
  explicit HeardSoundImpl(const char* taskName) : OwnNpcConditionImpl(taskName) {}
};
class HeardSound : public Conditional<HeardSoundImpl> {};

// The sound held is of one kind. The first sound heard stays until a task clears it, so a later
// sound of the wanted kind does not make this true.
class HeardSoundOfTypeImpl : public HeardSoundImpl {
 public:
  MakeSoundType _hearSoundType = MakeSoundType::NONE;

  HeardSoundOfTypeImpl() : HeardSoundImpl("HeardSoundOfType") {}
  bool Check() override;
  void VisitFields(engine::FieldVisitor& v) override;
};
class HeardSoundOfType : public Conditional<HeardSoundOfTypeImpl> {};

}  // namespace Daruvex::AI::BT
