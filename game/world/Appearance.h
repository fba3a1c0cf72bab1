#pragma once
// A random look for a character: one head, body and legs each from its list of alternatives, the
// others hidden. The chosen parts' materials are kept in `mats` (heads, then bodies, then legs),
// for the senses that highlight what they sense.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"

class Appearance final : public engine::CopyableComponent<Appearance> {
 public:
  std::vector<engine::Ref<engine::SceneObject>> _heads;
  std::vector<engine::Ref<engine::SceneObject>> _bodies;
  std::vector<engine::Ref<engine::SceneObject>> _legs;
  // The chosen parts' own materials; empty until the first frame.
  std::vector<std::shared_ptr<engine::Material>> mats;

  Appearance() = default;
  Appearance(const Appearance& other)
      : CopyableComponent(other), _heads(other._heads), _bodies(other._bodies), _legs(other._legs) {}

  void OnFirstFrame() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  void Choose(const std::vector<engine::Ref<engine::SceneObject>>& parts);
};
