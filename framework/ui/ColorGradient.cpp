/*
 * Recolours a graphic's mesh in two passes: ModifyMesh first finds the extent of the vertices
 * along the chosen axis, then asks ColorAt for each vertex's colour and writes it back. Enabling
 * and disabling mark the graphic dirty so that its mesh is rebuilt.
 */
#include "framework/ui/ColorGradient.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"

namespace Daruvex::UI {

using engine::Color32;
using engine::ui::UIVertex;

void ColorGradient::MarkGraphicDirty() const {
  if (auto* graphic = GetComponent<engine::ui::Graphic>()) graphic->SetVerticesDirty();
}

Color32 ColorGradient::ColorAt(float w, float length) const {
  const int k = static_cast<int>(colors.size());
  // A single stop has no segment, and k - 1 would divide by zero below.
  if (k == 1) return colors[0];
  const float segment = length / static_cast<float>(k - 1);
  // Three stops over a length of 100 give segments of 50: w 75 falls in segment 1 at factor 0.5,
  // while w 100 gives index 2, the last stop, which blends with itself.
  const int i = std::clamp(static_cast<int>(w / segment), 0, k - 1);
  const Color32& from = colors[static_cast<std::size_t>(i)];
  const Color32& to = i < k - 1 ? colors[static_cast<std::size_t>(i) + 1] : from;
  // The blend clamps the factor to 0..1 and truncates each channel.
  return engine::ui::BlendColor32(from, to, (w - segment * static_cast<float>(i)) / segment);
}

void ColorGradient::ModifyMesh(engine::ui::VertexBuffer& vh) {
  if (!IsActiveAndEnabled()) return;
  const int n = vh.VertexCount();
  if (n <= 1 || colors.empty()) return;
  _vertexList.assign(vh.Vertices().begin(), vh.Vertices().end());

  const bool vertical = gradientDirection == GradientDirection::VERTICAL;
  auto coordinate = [vertical](const UIVertex& v) { return vertical ? v.position.y : v.position.x; };
  float lowest = coordinate(_vertexList[0]);
  float highest = lowest;
  for (const UIVertex& v : _vertexList) {
    lowest = std::min(lowest, coordinate(v));
    highest = std::max(highest, coordinate(v));
  }
  // A zero extent would make the segment length 0 in ColorAt.
  if (lowest == highest) return;

  for (int i = 0; i < n; ++i) {
    UIVertex& v = _vertexList[static_cast<std::size_t>(i)];
    v.color = ColorAt(coordinate(v) - lowest, highest - lowest);
    vh.SetVertex(i, v);
  }
}

void ColorGradient::VisitFields(engine::FieldVisitor& v) {
  // Stops travel as colours; whole bytes read back exactly.
  std::vector<engine::Color> stops;
  stops.reserve(colors.size());
  for (const Color32& c : colors) stops.push_back(engine::ToColor(c));
  engine::VisitField(v, "colors", stops);
  // The list is rebuilt from whatever the visitor left in stops, so one path serves reading and
  // writing.
  colors.clear();
  for (const engine::Color& c : stops) colors.push_back(engine::ToColor32(c));
  engine::VisitField(v, "gradientDirection", gradientDirection);
}

}  // namespace Daruvex::UI
