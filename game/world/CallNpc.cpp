/*
 * Hiding at wake and showing at the first start both go through SetListActive, which skips entries
 * whose object is gone; _hasBeenCalled blocks a second showing.
 */
#include "game/world/CallNpc.h"

void CallNpcImpl::SetListActive(bool active) {
  for (const Daruvex::AI::BT::SharedSceneObject& entry : npcList) {
    if (engine::SceneObject* o = entry.Value().Get()) o->SetActive(active);
  }
}

void CallNpcImpl::OnAwake() { SetListActive(false); }

void CallNpcImpl::OnStart() {
  if (_hasBeenCalled) return;
  SetListActive(true);
  _hasBeenCalled = true;
}

void CallNpcImpl::VisitFields(engine::FieldVisitor& v) { engine::VisitField(v, "npcList", npcList); }
