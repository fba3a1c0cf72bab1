/*
 * Arranges the active children of an element in a row, a column or a grid, and skips the work
 * while nothing has changed. Each update collects the children and hashes their identity, size and
 * position together with the group's own size; a differing hash, the dirty flag or a forced call
 * leads to Arrange, which the linear and grid groups implement. Both place children by insets from
 * the left and top edges, so their y runs downwards.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace engine::ui {

namespace {
std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
  // Depends on the order of the calls, so two children swapping places give a different hash.
  h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  return h;
}
std::uint64_t Bits(float f) {
  return std::bit_cast<std::uint32_t>(f);
}
}  // namespace

void LayoutGroup::GetLayoutChildren(std::vector<RectTransform*>& out) const {
  out.clear();
  const Transform& t = GetTransform();
  for (int i = 0; i < t.ChildCount(); ++i) {
    SceneObject& child = t.GetChild(i)->GetSceneObject();
    // Inactive children take up no slot, and the others close the gap.
    if (child.IsDestroyed() || !child.ActiveInHierarchy()) continue;
    if (RectTransform* r = child.GetComponent<RectTransform>()) out.push_back(r);
  }
}

// Padding, alignment, spacing and cell size are not hashed, so a change to them alone is noticed
// only through the dirty flag or a forced update. Child positions are, so a child moved by other
// code is put back on the next update.
std::uint64_t LayoutGroup::Signature(const RectTransform& self, const std::vector<RectTransform*>& children) const {
  const Vector2 size = self.Size();
  std::uint64_t h = Mix(Bits(size.x), Bits(size.y));
  for (const RectTransform* c : children) {
    h = Mix(h, c->GetSceneObject().HandleIndex());
    // The generation tells a new object from a destroyed one whose index it took over.
    h = Mix(h, c->GetSceneObject().HandleGeneration());
    const Vector2 s = c->Size();
    h = Mix(h, Bits(s.x));
    h = Mix(h, Bits(s.y));
    const Vector3& p = c->GetTransform().LocalPosition();
    h = Mix(h, Bits(p.x));
    h = Mix(h, Bits(p.y));
  }
  return h;
}

void LayoutGroup::UpdateLayout(bool force) {
  if (!IsActiveAndEnabled()) return;
  RectTransform& self = RequireRect(GetSceneObject());
  GetLayoutChildren(children_);
  if (!force && !dirty_ && Signature(self, children_) == signature_) return;
  Arrange(self, children_);
  // Taken after arranging, so the group's own placements do not count as a change.
  signature_ = Signature(self, children_);
  dirty_ = false;
}

void LayoutGroup::VisitFields(FieldVisitor& v) {
  VisitField(v, "padding", padding);
  VisitField(v, "childAlignment", childAlignment);
  // Set on every visit, even one that only reads. Fields that derived groups visit after this are
  // covered too, as the flag stays set until the next arrangement.
  dirty_ = true;
}

void LinearLayoutGroup::VisitFields(FieldVisitor& v) {
  LayoutGroup::VisitFields(v);
  VisitField(v, "spacing", spacing);
  VisitField(v, "childForceExpandWidth", childForceExpandWidth);
  VisitField(v, "childForceExpandHeight", childForceExpandHeight);
  VisitField(v, "childControlWidth", childControlWidth);
  VisitField(v, "childControlHeight", childControlHeight);
}


void LinearLayoutGroup::Arrange(RectTransform& self, const std::vector<RectTransform*>& children) {
  const int n = static_cast<int>(children.size());
  if (n == 0) return;
  const int a = vertical_ ? 1 : 0;  // the axis of the list
  const int c = 1 - a;              // the cross axis
  const Vector2 size = self.Size();
  // Padding in the order (start, end) of each axis; positions count from the left and the top.
  const float padStart[2] = {static_cast<float>(padding.left), static_cast<float>(padding.top)};
  const float padEnd[2] = {static_cast<float>(padding.right), static_cast<float>(padding.bottom)};
  const float align[2] = {AlignX(), AlignY()};
  const bool expand[2] = {childForceExpandWidth, childForceExpandHeight};
  const bool control[2] = {childControlWidth, childControlHeight};

  const float inner = size[a] - padStart[a] - padEnd[a];
  const float innerCross = size[c] - padStart[c] - padEnd[c];
  float total = spacing * static_cast<float>(n - 1);
  for (const RectTransform* r : children) total += r->Size()[a];
  // Free space is shared out only when there is some. With inner 280 and three children of 50 at
  // spacing 5, total is 160 and each child gets 40 extra.
  const bool spread = expand[a] && inner > total;
  const float extra = spread ? (inner - total) / static_cast<float>(n) : 0.0f;
  // Without spreading, the list is aligned as a block: 120 free at alignment 0.5 starts it 60 past
  // the padding. When the children overflow, the difference is negative and the block starts
  // before the padding.
  float pos = padStart[a] + (spread ? 0.0f : (inner - total) * align[a]);

  for (RectTransform* r : children) {
    Vector2 childSize = r->Size();
    const float slot = childSize[a] + extra;
    // A controlled child grows to its slot; otherwise it keeps its size and is aligned inside, so
    // 50 in a slot of 90 at alignment 0.5 sits 20 in.
    if (control[a] && spread) childSize[a] = slot;
    // Across the list no free space is needed: a child larger than the inner size is shrunk to it.
    if (control[c] && expand[c]) childSize[c] = innerCross;
    const float along = pos + (slot - childSize[a]) * align[a];
    const float across = padStart[c] + (innerCross - childSize[c]) * align[c];
    const float x = a == 0 ? along : across;
    const float y = a == 0 ? across : along;
    r->SetInsetAndSizeFromParentEdge(RectEdge::LEFT, x, childSize.x);
    r->SetInsetAndSizeFromParentEdge(RectEdge::TOP, y, childSize.y);
    pos += slot + spacing;
  }
}

int GridLayoutGroup::ColumnCount() const {
  const RectTransform* self = GetSceneObject().GetComponent<RectTransform>();
  const float width = self != nullptr ? self->Size().x : 0.0f;
  // One spacing is added because n columns have only n - 1 gaps. For width 320, no padding, cells
  // of 100 and spacing 10, 330 / 110 gives 3 columns.
  const float available = width - static_cast<float>(padding.left) - static_cast<float>(padding.right) + spacing.x;
  const float per = cellSize.x + spacing.x;
  // The small addition keeps a quotient rounded to just under a whole number from losing a column.
  const float columns = std::floor(available / per + 1e-4f);
  // Must come before the cast, since converting NaN, infinity or a value too large for int is
  // undefined. The negated test also catches a NaN cell size.
  if (!(per > 0.0f) || !std::isfinite(columns) || columns < 1.0f) return 1;
  return columns > 100000.0f ? 100000 : static_cast<int>(columns);
}

void GridLayoutGroup::Arrange(RectTransform& self, const std::vector<RectTransform*>& children) {
  const int n = static_cast<int>(children.size());
  if (n == 0) return;
  const int columns = ColumnCount();
  // With fewer children than columns the block is only as wide as the cells in use, so two
  // children in five possible columns are still centred as a pair.
  const int usedColumns = std::min(columns, n);
  // Rounds up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
  const int rows = (n + columns - 1) / columns;
  const Vector2 size = self.Size();
  const float blockW = static_cast<float>(usedColumns) * cellSize.x + static_cast<float>(usedColumns - 1) * spacing.x;
  const float blockH = static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y;
  const float innerW = size.x - static_cast<float>(padding.left + padding.right);
  const float innerH = size.y - static_cast<float>(padding.top + padding.bottom);
  const float startX = static_cast<float>(padding.left) + (innerW - blockW) * AlignX();
  const float startY = static_cast<float>(padding.top) + (innerH - blockH) * AlignY();
  for (int i = 0; i < n; ++i) {
    // Rows fill from the left: with 3 columns, child 4 lands in column 1 of row 1. A short last
    // row starts at the same left edge as the others.
    const int col = i % columns;
    const int row = i / columns;
    RectTransform* r = children[static_cast<std::size_t>(i)];
    r->SetInsetAndSizeFromParentEdge(RectEdge::LEFT, startX + static_cast<float>(col) * (cellSize.x + spacing.x), cellSize.x);
    r->SetInsetAndSizeFromParentEdge(RectEdge::TOP, startY + static_cast<float>(row) * (cellSize.y + spacing.y), cellSize.y);
  }
}

void GridLayoutGroup::VisitFields(FieldVisitor& v) {
  LayoutGroup::VisitFields(v);
  VisitField(v, "cellSize", cellSize);
  VisitField(v, "spacing", spacing);
}

}  // namespace engine::ui
