#pragma once
// A node's place in the editor graph; its x orders siblings.
#include "engine/core/FieldVisitor.h"
#include "engine/math/Vector.h"

namespace Daruvex::AI::BT {

class NodeData : public engine::Reflected {
 public:
  engine::Vector2 pos{0.0f, 0.0f};

  void VisitFields(engine::FieldVisitor& v) override { engine::VisitField(v, "pos", pos); }
};

}  // namespace Daruvex::AI::BT
