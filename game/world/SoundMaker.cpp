#include "game/world/SoundMaker.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/world/Npc.h"
#include "game/world/Sensor.h"

void SoundMaker::MakeSound(Npc* srcNpc, const engine::Vector3& center, float range, MakeSoundType soundType) {
  if (!(range > 0.0f)) return;
  // Hearing volumes are often triggers: they count.
  const int n = engine::PhysicsWorld::Of(GetWorld())
                    .OverlapSphere(center, range, _listeners, _listenerLayerMask, engine::TriggerQuery::INCLUDE);
  for (int i = 0; i < n; ++i) {
    Hear* hear = _listeners[static_cast<std::size_t>(i)]->GetComponent<Hear>();
    if (hear == nullptr || !hear->active) continue;
    if (srcNpc != nullptr && hear->npc.Get() == srcNpc) continue;
    Hear::HearSoundData& heard = hear->hearSoundData;
    // The first sound wins until a task clears it.
    if (heard.soundHeard) continue;
    heard.soundHeard = true;
    heard.soundPos = center;
    heard.soundType = soundType;
  }
}

void SoundMaker::VisitFields(engine::FieldVisitor& v) {
  v.VisitLayerMask("_listenerLayerMask", _listenerLayerMask);
  engine::VisitField(v, "_soundSphereTemplate", _soundSphereTemplate);
  engine::VisitField(v, "_soundSpreadSpeed", _soundSpreadSpeed);
}
