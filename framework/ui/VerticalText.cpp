/*
 * Turns the quads of a horizontally laid-out text into vertical columns by editing the vertex
 * buffer in place. ModifyMesh works out spacing and the first character's centre from the text's
 * current size, then hands each visible character to PlaceCharacter, its line as the column and
 * its place in that line as the row. PlaceCharacter reads the spacing and offset members, so they
 * must be set earlier in the same pass. A change of activity moves nothing itself; it marks the
 * text's vertices dirty.
 */
#include "framework/ui/VerticalText.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace Daruvex::UI {

using engine::Vector2;
using engine::Vector3;
using engine::ui::UIVertex;

void VerticalText::OnCreate() { _text = GetComponent<engine::ui::Text>(); }

void VerticalText::MarkTextDirty() {
  if (!_text) _text = GetComponent<engine::ui::Text>();
  if (engine::ui::Text* text = _text.Get()) text->SetVerticesDirty();
}

void VerticalText::PlaceCharacter(engine::ui::VertexBuffer& vh, int k, int col, int row) const {
  // Rich-text tags or a shorter mesh must not send the move past the vertices there are.
  if (k < 0 || 4 * k + 3 >= vh.VertexCount()) return;
  // Vertices 4k and 4k+2 are taken as opposite corners, so their midpoint is the quad's centre.
  const Vector3 centre = (vh.GetVertex(4 * k).position + vh.GetVertex(4 * k + 2).position) * 0.5f;
  const float side = textDirection == VerticalTextDirection::LEFT_RIGHT ? 1.0f : -1.0f;
  // With RIGHT_LEFT, a 200 by 100 rectangle, font size 20 and all factors 1, the offsets are 90
  // and 40; column 1, row 2 then lands at x = -20 + 90 = 70, y = -40 + 40 = 0.
  const Vector2 target(side * static_cast<float>(col) * _colSpacing + _xOffsetFromPivot,
                       -static_cast<float>(row) * _charSpacing + _yOffsetFromPivot);
  const Vector3 move(target.x - centre.x, target.y - centre.y, 0.0f);
  for (int i = 4 * k; i < 4 * k + 4; ++i) {
    UIVertex v = vh.GetVertex(i);
    v.position += move;
    vh.SetVertex(i, v);
  }
}

void VerticalText::ModifyMesh(engine::ui::VertexBuffer& vh) {
  if (!IsActiveAndEnabled()) return;
  if (!_text) _text = GetComponent<engine::ui::Text>();
  engine::ui::Text* text = _text.Get();
  if (text == nullptr) return;

  engine::ui::RectTransform& rect = text->GetRectTransform();
  // The offsets below count from the rectangle's centre; under another pivot the columns would sit
  // shifted.
  if (rect.Pivot() != Vector2(0.5f, 0.5f)) rect.SetPivot(Vector2(0.5f, 0.5f));
  const float fontSize = static_cast<float>(text->FontSize());
  _colSpacing = fontSize * text->LineSpacing() * colSpacingModifier;
  _charSpacing = fontSize * charSpacingModifier;
  const Vector2 size = rect.Size();
  const float half = static_cast<float>(text->FontSize() / 2);  // whole numbers, toward zero
  _xOffsetFromPivot = textDirection == VerticalTextDirection::RIGHT_LEFT ? size.x * 0.5f - half : -size.x * 0.5f + half;
  _yOffsetFromPivot = size.y * 0.5f - half;

  const engine::ui::TextLayout& layout = text->CachedLayout();
  _lines.assign(layout.lines.begin(), layout.lines.end());
  const int lineCount = static_cast<int>(_lines.size());
  for (int r = 0; r < lineCount; ++r) {
    const int b = _lines[static_cast<std::size_t>(r)].startCharIdx;
    // The last line has no successor to end it, so it runs to the visible count.
    int end = layout.characterCountVisible;
    if (r + 1 < lineCount) {
      end = _lines[static_cast<std::size_t>(r) + 1].startCharIdx;
      // A line break ending the line stays where it is; a line that wrapped keeps its last
      // character in the column.
      const bool brokenLine = end > b && end - 1 < layout.CharacterCount() &&
                              layout.characters[static_cast<std::size_t>(end) - 1] == U'\n';
      if (brokenLine) --end;
    }
    for (int k = b; k < end; ++k) PlaceCharacter(vh, k, r, k - b);
  }
}

void VerticalText::VisitFields(engine::FieldVisitor& v) {
  engine::VisitField(v, "textDirection", textDirection);
  engine::VisitField(v, "colSpacingModifier", colSpacingModifier);
  engine::VisitField(v, "charSpacingModifier", charSpacingModifier);
}

}  // namespace Daruvex::UI
