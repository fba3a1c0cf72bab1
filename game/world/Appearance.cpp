/*
 * Gives a character its random look on the first frame by hiding all alternatives, then showing
 * one per list and collecting its material.
 */
#include "game/world/Appearance.h"

#include "engine/math/Random.h"
#include "engine/render/Renderer.h"

void Appearance::OnFirstFrame() {
  mats.clear();
  for (const auto* list : {&_heads, &_bodies, &_legs}) {
    for (const engine::Ref<engine::SceneObject>& part : *list) {
      if (engine::SceneObject* o = part.Get()) o->SetActive(false);
    }
  }
  Choose(_heads);
  Choose(_bodies);
  Choose(_legs);
}

void Appearance::Choose(const std::vector<engine::Ref<engine::SceneObject>>& parts) {
  if (parts.empty()) return;
  // The upper bound is exclusive: three parts give 0, 1 or 2.
  const int pick = engine::Random::Shared().Range(0, static_cast<int>(parts.size()));
  engine::SceneObject* part = parts[static_cast<std::size_t>(pick)].Get();
  if (part == nullptr) return;
  part->SetActive(true);
  // Any renderer kind: parts built of primitives carry a mesh renderer, skinned ones a skinned one.
  auto* renderer = part->GetComponentInChildren<engine::Renderer>();
  if (renderer == nullptr || renderer->GetMaterial() == nullptr) return;
  // An empty list, a lost part or one without a material adds nothing, so an index into mats does
  // not tell which body part it belongs to.
  mats.push_back(renderer->SharedMaterials().front());
}

void Appearance::VisitFields(engine::FieldVisitor& v) {
  engine::VisitField(v, "_heads", _heads);
  engine::VisitField(v, "_bodies", _bodies);
  engine::VisitField(v, "_legs", _legs);
}
