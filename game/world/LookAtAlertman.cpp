/*
 * Scans the list in order at each start, sets the focus of the inherited look from the first match
 * and begins it.
 */
#include "game/world/LookAtAlertman.h"

#include "engine/core/Transform.h"
#include "game/world/Npc.h"

void LookAtAlertmanImpl::OnStart() {
  for (const Daruvex::AI::BT::SharedSceneObject& entry : _alertmen) {
    const engine::SceneObject* o = entry.Value().Get();
    const Npc* npc = o != nullptr ? o->GetComponent<Npc>() : nullptr;
    // Empty entries and objects without an Npc are passed over like characters without a target.
    if (npc == nullptr || !npc->target) continue;
    _focus = npc->GetTransform().Position();
    const Sight* sight = npc->sight.Get();
    if (const Npc* corpse = sight != nullptr ? sight->corpseFound.Get() : nullptr) {
      // The midpoint: a character at x = 2 and a corpse at x = 6 give 4.
      _focus = (_focus + corpse->GetTransform().Position()) * 0.5f;
    }
    break;
  }
  BeginLook();
}

void LookAtAlertmanImpl::VisitFields(engine::FieldVisitor& v) {
  PlayerLookImpl::VisitFields(v);
  engine::VisitField(v, "_alertmen", _alertmen);
}
