#pragma once
// A mesh effect beside any UI graphic: recolours every vertex by a gradient of evenly spaced
// stops from the lowest to the highest vertex (vertical) or from the leftmost to the rightmost
// (horizontal). Positions and texture coordinates are kept. Does nothing while inactive.
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/ui/MeshModifier.h"

namespace Daruvex::UI {

class ColorGradient : public engine::CopyableComponent<ColorGradient>, public engine::ui::MeshModifier {
 public:
  enum class GradientDirection : int {
    VERTICAL = 0,    // along y; the first colour at the lowest vertex
    HORIZONTAL = 1,  // along x; the first colour at the leftmost vertex
  };

  // The gradient stops (editor-set).
  std::vector<engine::Color32> colors;
  GradientDirection gradientDirection = GradientDirection::VERTICAL;

  void ModifyMesh(engine::ui::VertexBuffer& vh) override;

  // The graphic beside it rebuilds with the gradient.
  void OnEnable() override { MarkGraphicDirty(); }
  void OnDisable() override { MarkGraphicDirty(); }
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  void MarkGraphicDirty() const;
  // The colour at `w` along a gradient of `length` (both from the lowest coordinate).
  engine::Color32 ColorAt(float w, float length) const;

  // Working copy of the graphic's vertices.
  std::vector<engine::ui::UIVertex> _vertexList;
};

}  // namespace Daruvex::UI
