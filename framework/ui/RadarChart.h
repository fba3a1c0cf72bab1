#pragma once
// A radar (spider) chart of N values in 0..1 drawn as a UI graphic: one spoke per value at equal
// angles, the value polygon filled or as a band along its outline, the full-radius outline and,
// optionally, a pair of axes with arrow heads. Everything is quads of the graphic's own mesh,
// in the element's local space with the origin at its pivot; later quads lie over earlier ones.
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/ui/Graphic.h"

namespace Daruvex::UI {

class RadarChart : public engine::CopyableComponent<RadarChart, engine::ui::Graphic> {
 public:
  // Thickness of the value band as a fraction of each value point's distance from the centre
  // (editor range 0.05..1); 1 fills the polygon.
  float fillPercent = 1.0f;
  // The N values (editor range 0..1 each).
  std::vector<float> _propValues;
  // Angle of spoke 0, degrees counter-clockwise from +x (editor range 0..360).
  float angleOffset = 0.0f;
  engine::Color propAxisColor{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
  float propAxisWidth = 1.0f;
  engine::Color edgeColor{0.0f, 0.0f, 1.0f, 1.0f};
  float edgeWidth = 1.0f;
  // Length of the spokes (a value of 1).
  float radius = 40.0f;
  bool showAxis = false;
  engine::Color axisColor{0.0f, 0.0f, 0.0f, 1.0f};
  float axisWidth = 1.0f;
  // Half-length of each axis: the smaller half-size of the rectangle, set at every rebuild.
  float _axisLength = 0.0f;

  // Stores `val` clamped to 0..1 for 0 <= idx < N and has the mesh rebuilt; other indices are
  // ignored.
  void SetPropValue(int idx, float val);

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Populate(engine::ui::VertexBuffer& vh) override;

 private:
  using Quad = engine::ui::UIVertex[4];

  // The end of spoke `propIdx` at full radius.
  engine::Vector2 GetPoint(int propIdx) const;
  engine::Vector2 ValuePoint(int propIdx) const;
  // A quad of `width` along start..end.
  static void GetQuadFromLine(const engine::Vector2& start, const engine::Vector2& end, float width,
                              const engine::Color32& lineColor, Quad& quad);
  void GetQuadBetweenProps(const engine::Vector2 (&vertPos)[4], Quad& quad) const;
  void DrawPropArea(engine::ui::VertexBuffer& vh, const engine::Vector2 (&vertexes)[4]) const;
  void DrawPropAxis(engine::ui::VertexBuffer& vh, int propIdx) const;
  void DrawEdge(engine::ui::VertexBuffer& vh, int curPropIdx) const;
  void DrawAxis(engine::ui::VertexBuffer& vh) const;
  static void DrawLine(engine::ui::VertexBuffer& vh, const engine::Vector2& start, const engine::Vector2& end,
                       float width, const engine::Color32& color);
};

}  // namespace Daruvex::UI
