/*
 * Builds the chart's mesh anew in Populate: the optional axes first, then shapes chosen by the
 * number of values. GetPoint gives the spoke ends and ValuePoint scales them by the stored values;
 * the Draw helpers turn those points into quads and append them to the vertex buffer. SetPropValue
 * only stores a value and marks the graphic dirty, leaving the drawing to Populate.
 */
#include "framework/ui/RadarChart.h"

#include <algorithm>
#include <cmath>

#include "engine/math/ScalarMath.h"
#include "engine/math/VectorMath.h"

namespace Daruvex::UI {

using engine::Color32;
using engine::Vector2;
using engine::Vector3;
using engine::ui::UIVertex;
using engine::ui::VertexBuffer;

namespace {

UIVertex At(const Vector2& p, const Color32& c) { return UIVertex{Vector3(p.x, p.y, 0.0f), c, Vector2(0.0f, 0.0f)}; }

}  // namespace

void RadarChart::SetPropValue(int idx, float val) {
  if (idx < 0 || idx >= static_cast<int>(_propValues.size())) return;
  _propValues[static_cast<std::size_t>(idx)] = std::clamp(val, 0.0f, 1.0f);
  SetAllDirty();
}

// With four values, no offset and radius 40, the step is 90 degrees and spoke 1 ends at about (0,
// 40). The step divides by the number of values, so Populate calls this only when there is at
// least one.
Vector2 RadarChart::GetPoint(int propIdx) const {
  const float step = 360.0f / static_cast<float>(_propValues.size());
  const float theta = (angleOffset + static_cast<float>(propIdx) * step) * engine::kDeg2Rad;
  return radius * Vector2(std::cos(theta), std::sin(theta));
}

Vector2 RadarChart::ValuePoint(int propIdx) const {
  return GetPoint(propIdx) * _propValues[static_cast<std::size_t>(propIdx)];
}

void RadarChart::GetQuadFromLine(const Vector2& start, const Vector2& end, float width, const Color32& lineColor,
                                 Quad& quad) {
  // The side direction is (1, -d.x / d.y) normalised, or (0, 1) for a level line; written as
  // sign(d.y) × (d.y, -d.x) / |d| so that a nearly level line cannot overflow the quotient.
  const Vector2 d = end - start;
  Vector2 n(0.0f, 1.0f);
  // The sign keeps the side vector pointing towards +x whichever way the line runs: (0, 0) to (0,
  // 10) and its reverse both give (1, 0).
  if (d.y != 0.0f) n = engine::Normalized(Vector2(d.y, -d.x)) * (d.y > 0.0f ? 1.0f : -1.0f);
  const Vector2 o = n * (width * 0.5f);
  // The corners run round the outline, along one side and back along the other; another order
  // would make the quad cross itself.
  quad[0] = At(start + o, lineColor);
  quad[1] = At(end + o, lineColor);
  quad[2] = At(end - o, lineColor);
  quad[3] = At(start - o, lineColor);
}

void RadarChart::GetQuadBetweenProps(const Vector2 (&vertPos)[4], Quad& quad) const {
  const Color32 c = VertexColor();
  for (int i = 0; i < 4; ++i) quad[i] = At(vertPos[i], c);
}

void RadarChart::DrawLine(VertexBuffer& vh, const Vector2& start, const Vector2& end, float width,
                          const Color32& color) {
  Quad quad;
  GetQuadFromLine(start, end, width, color, quad);
  vh.AddQuad(quad);
}

void RadarChart::DrawPropArea(VertexBuffer& vh, const Vector2 (&vertexes)[4]) const {
  Quad quad;
  GetQuadBetweenProps(vertexes, quad);
  vh.AddQuad(quad);
}

void RadarChart::DrawPropAxis(VertexBuffer& vh, int propIdx) const {
  DrawLine(vh, Vector2(0.0f, 0.0f), GetPoint(propIdx), propAxisWidth, engine::ToColor32(propAxisColor));
}

void RadarChart::DrawEdge(VertexBuffer& vh, int curPropIdx) const {
  const int next = (curPropIdx + 1) % static_cast<int>(_propValues.size());
  DrawLine(vh, GetPoint(curPropIdx), GetPoint(next), edgeWidth, engine::ToColor32(edgeColor));
}

void RadarChart::DrawAxis(VertexBuffer& vh) const {
  const float L = _axisLength;
  const float a = 2.0f * axisWidth;
  // With axisWidth 1, a is 2, so the head is 4 wide at its base and 3.46 long, nearly equilateral.
  const float head = 1.73f * a;  // an arrow head of about 60 degrees
  const Color32 c = engine::ToColor32(axisColor);
  DrawLine(vh, Vector2(-L, 0.0f), Vector2(L, 0.0f), axisWidth, c);
  DrawLine(vh, Vector2(0.0f, -L), Vector2(0.0f, L), axisWidth, c);
  // The fourth corner is the middle of the base, so the quad has the shape of a triangle.
  const UIVertex xHead[4] = {At({L, a}, c), At({L + head, 0.0f}, c), At({L, -a}, c), At({L, 0.0f}, c)};
  vh.AddQuad(xHead);
  const UIVertex yHead[4] = {At({-a, L}, c), At({0.0f, L + head}, c), At({a, L}, c), At({0.0f, L}, c)};
  vh.AddQuad(yHead);
}

void RadarChart::Populate(VertexBuffer& vh) {
  // Returns before Clear, so an inactive chart leaves the buffer as it was passed in.
  if (!IsActive()) return;
  const engine::Rect r = GetRectTransform().GetRect();
  _axisLength = std::min(r.width * 0.5f, r.height * 0.5f);
  vh.Clear();
  if (showAxis) DrawAxis(vh);

  const int n = static_cast<int>(_propValues.size());
  const Color32 own = VertexColor();
  // One or two values enclose no area, so they are drawn as a line of fixed width 2: from the
  // centre to the value, or between the two values. With no values, just the optional axes are
  // drawn.
  if (n == 1) {
    DrawLine(vh, Vector2(0.0f, 0.0f), ValuePoint(0), 2.0f, own);
    DrawPropAxis(vh, 0);
  } else if (n == 2) {
    DrawLine(vh, ValuePoint(0), ValuePoint(1), 2.0f, own);
    DrawPropAxis(vh, 0);
    DrawPropAxis(vh, 1);
  } else if (n >= 3) {
    // The band's inner edge as a fraction of each value point: fillPercent 1 gives 0, which puts
    // the inner corners on the centre and fills the polygon.
    const float inner = 1.0f - fillPercent;
    for (int i = 0; i < n; ++i) {
      const int j = (i + 1) % n;
      // The corners go outer, inner, inner, outer, so that they run round the band. With radius
      // 40, value 0.8 and fillPercent 0.25, the outer corner is 32 from the centre and the inner
      // one 24.
      const Vector2 band[4] = {ValuePoint(i), ValuePoint(i) * inner, ValuePoint(j) * inner, ValuePoint(j)};
      // The band is added before the spoke and edge of the same step, so that they lie over it.
      DrawPropArea(vh, band);
      DrawPropAxis(vh, i);
      DrawEdge(vh, i);
    }
  }
}

void RadarChart::VisitFields(engine::FieldVisitor& v) {
  Graphic::VisitFields(v);
  engine::VisitField(v, "fillPercent", fillPercent);
  engine::VisitField(v, "_propValues", _propValues);
  engine::VisitField(v, "angleOffset", angleOffset);
  engine::VisitField(v, "propAxisColor", propAxisColor);
  engine::VisitField(v, "propAxisWidth", propAxisWidth);
  engine::VisitField(v, "edgeColor", edgeColor);
  engine::VisitField(v, "edgeWidth", edgeWidth);
  engine::VisitField(v, "radius", radius);
  engine::VisitField(v, "showAxis", showAxis);
  engine::VisitField(v, "axisColor", axisColor);
  engine::VisitField(v, "axisWidth", axisWidth);
  // The visitor may have written any of the fields, so the mesh is marked for rebuilding without
  // checking for a change.
  SetAllDirty();
}

}  // namespace Daruvex::UI
