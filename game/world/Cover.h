#pragma once
// A cover point: where a character takes cover, and how it shoots from there.
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "game/world/GameEnums.h"

class Cover final : public engine::CopyableComponent<Cover> {
 public:
  float _iconRadius = 0.5f;
  engine::Color _iconColor = engine::Color::Blue();
  CoverStatus coverStatus = CoverStatus::NONE;

  // Editor drawing: a sphere at the point.
  void OnDrawGizmos() const;
  void VisitFields(engine::FieldVisitor& v) override;
};
