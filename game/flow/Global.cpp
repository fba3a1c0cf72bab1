#include "game/flow/Global.h"

#include "engine/core/World.h"

void Global::VisitFields(engine::FieldVisitor& v) { engine::VisitField(v, "globalObjects", globalObjects); }

void Global::OnFirstFrame() {
  for (const engine::Ref<engine::SceneObject>& ref : globalObjects) {
    // A slot left empty in the scene keeps nothing.
    if (engine::SceneObject* object = ref.Get()) GetWorld().KeepAcrossSceneLoads(*object);
  }
}
