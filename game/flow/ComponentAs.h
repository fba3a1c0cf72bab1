#pragma once
// The first live component of an object that implements interface I (the player's controls,
// its cutscene hooks), as the component; null when none does.
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

template <class I>
engine::Component* ComponentAs(const engine::SceneObject& object) {
  for (const auto& component : object.Components()) {
    if (component->IsAlive() && dynamic_cast<I*>(component.get()) != nullptr) return component.get();
  }
  return nullptr;
}
