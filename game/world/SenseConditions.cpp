/*
 * Answers behaviour tree conditions by reading the character's senses at the moment of the check;
 * a missing character or sense counts as false.
 */
#include "game/world/SenseConditions.h"

#include "game/world/Npc.h"
#include "game/world/Sensor.h"

namespace Daruvex::AI::BT {

bool FoundNewCorpseImpl::Check() {
  const Npc* npc = _npc.Get();
  if (npc == nullptr) return false;
  const Sight* sight = npc->sight.Get();
  if (sight != nullptr && sight->NewCorpseFound()) return true;
  const Smell* smell = npc->smell.Get();
  return smell != nullptr && smell->NewCorpseFound();
}

bool HeardSoundImpl::Check() {
  const Npc* npc = _npc.Get();
  const Hear* hear = npc != nullptr ? npc->hear.Get() : nullptr;
  return hear != nullptr && hear->hearSoundData.soundHeard;
}

bool HeardSoundOfTypeImpl::Check() {
  // The base check comes first and proves that the character and its hearing exist, so both are
  // dereferenced here without a test of their own.
  return HeardSoundImpl::Check() && _npc->hear->hearSoundData.soundType == _hearSoundType;
}

void HeardSoundOfTypeImpl::VisitFields(engine::FieldVisitor& v) {
  HeardSoundImpl::VisitFields(v);
  engine::VisitField(v, "_hearSoundType", _hearSoundType);
}

}  // namespace Daruvex::AI::BT
