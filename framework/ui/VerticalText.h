#pragma once
// A mesh effect beside a text element: its characters are set in columns read top to bottom,
// one column per laid-out line, the columns running right to left or left to right. Each
// character's quad keeps its shape and moves so that its centre sits on its place; the text's
// rectangle is pivoted at its centre. Does nothing while inactive.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/MeshModifier.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

namespace Daruvex::UI {

class VerticalText : public engine::CopyableComponent<VerticalText>, public engine::ui::MeshModifier {
 public:
  enum class VerticalTextDirection : int {
    RIGHT_LEFT = 0,  // first column at the right
    LEFT_RIGHT = 1,  // first column at the left
  };

  VerticalTextDirection textDirection = VerticalTextDirection::RIGHT_LEFT;
  // Factors on the distance between columns and between the characters of a column.
  float colSpacingModifier = 1.0f;
  float charSpacingModifier = 1.0f;

  void OnCreate() override;
  void OnEnable() override { MarkTextDirty(); }
  void OnDisable() override { MarkTextDirty(); }
  void ModifyMesh(engine::ui::VertexBuffer& vh) override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  void MarkTextDirty();
  // Moves the quad of character `k` to column `col`, row `row`; characters without a whole quad
  // in the mesh stay as they are.
  void PlaceCharacter(engine::ui::VertexBuffer& vh, int k, int col, int row) const;

  // Of the current rebuild.
  float _colSpacing = 1.0f;
  float _charSpacing = 1.0f;
  // The first character's centre from the text rectangle's pivot.
  float _xOffsetFromPivot = 0.0f;
  float _yOffsetFromPivot = 0.0f;
  engine::Ref<engine::ui::Text> _text;
  std::vector<engine::ui::TextLine> _lines;
};

}  // namespace Daruvex::UI
