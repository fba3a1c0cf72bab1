/*
 * Point and overlap tests on half-open rectangles, run on copies with negative sizes flipped when
 * allowInverse is set.
 */
#include "engine/math/Rect.h"

namespace engine {
namespace {
Rect WithPositiveSize(const Rect& r) {
  Rect out = r;
  // Moves the corner to the other edge before flipping the sign: x 10, width -4 becomes x 6, width
  // 4.
  if (out.width < 0.0f) {
    out.x += out.width;
    out.width = -out.width;
  }
  if (out.height < 0.0f) {
    out.y += out.height;
    out.height = -out.height;
  }
  return out;
}
}  // namespace

bool Rect::Contains(const Vector2& point, bool allowInverse) const {
  const Rect r = allowInverse ? WithPositiveSize(*this) : *this;
  return point.x >= r.XMin() && point.x < r.XMax() && point.y >= r.YMin() && point.y < r.YMax();
}

bool Rect::Overlaps(const Rect& other, bool allowInverse) const {
  const Rect a = allowInverse ? WithPositiveSize(*this) : *this;
  const Rect b = allowInverse ? WithPositiveSize(other) : other;
  // Strict comparisons, so rectangles that only share an edge do not overlap.
  return b.XMax() > a.XMin() && b.XMin() < a.XMax() && b.YMax() > a.YMin() && b.YMin() < a.YMax();
}

}  // namespace engine
