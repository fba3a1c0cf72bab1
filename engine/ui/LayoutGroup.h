#pragma once
// Layout groups place the active children of their element, in sibling order. The layout pass
// (before the graphics are rebuilt) runs a group again when it was marked dirty or when its own
// size, its set of active children or their sizes changed since it last ran.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::ui {

struct RectOffset : public Reflected {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;

  RectOffset() = default;
  RectOffset(int l, int r, int t, int b) : left(l), right(r), top(t), bottom(b) {}
  void VisitFields(FieldVisitor& v) override {
    VisitField(v, "left", left);
    VisitField(v, "right", right);
    VisitField(v, "top", top);
    VisitField(v, "bottom", bottom);
  }
};

class LayoutGroup : public Component, public RectDimensionsListener {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UPPER_LEFT;

  void SetLayoutDirty() { dirty_ = true; }
  // Places the children when something changed since the last run, or always with `force`.
  void UpdateLayout(bool force = false);
  // The children that take part: active, with a rectangle, in sibling order.
  void GetLayoutChildren(std::vector<RectTransform*>& out) const;

  void OnEnable() override { dirty_ = true; }
  void OnRectDimensionsChanged() override { dirty_ = true; }
  void VisitFields(FieldVisitor& v) override;

 protected:
  LayoutGroup() = default;
  LayoutGroup(const LayoutGroup& other)
      : Component(other), RectDimensionsListener(other), padding(other.padding), childAlignment(other.childAlignment) {}
  virtual void Arrange(RectTransform& self, const std::vector<RectTransform*>& children) = 0;
  // Alignment factors 0, 0.5 or 1: x from the left, y from the top.
  float AlignX() const { return static_cast<float>(static_cast<int>(childAlignment) % 3) * 0.5f; }
  float AlignY() const { return static_cast<float>(static_cast<int>(childAlignment) / 3) * 0.5f; }

 private:
  std::uint64_t Signature(const RectTransform& self, const std::vector<RectTransform*>& children) const;

  bool dirty_ = true;
  std::uint64_t signature_ = 0;
  std::vector<RectTransform*> children_;  // scratch, refilled on every run
};

// Children in a row (horizontal) or a column (vertical). With the size controls off (the
// default) children keep their size; forced expansion then spreads them over the free space.
class LinearLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0.0f;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;
  bool childControlWidth = false;
  bool childControlHeight = false;

  void VisitFields(FieldVisitor& v) override;

 protected:
  LinearLayoutGroup() = default;
  void SetVertical(bool vertical) { vertical_ = vertical; }
  void Arrange(RectTransform& self, const std::vector<RectTransform*>& children) override;

 private:
  bool vertical_ = false;
};

class HorizontalLayoutGroup : public CopyableComponent<HorizontalLayoutGroup, LinearLayoutGroup> {};

class VerticalLayoutGroup : public CopyableComponent<VerticalLayoutGroup, LinearLayoutGroup> {
 public:
  VerticalLayoutGroup() { SetVertical(true); }
};

// Cells of one size from the upper left, filling rows first; children are sized to the cell.
class GridLayoutGroup : public CopyableComponent<GridLayoutGroup, LayoutGroup> {
 public:
  Vector2 cellSize{100.0f, 100.0f};
  Vector2 spacing{0.0f, 0.0f};

  // max(1, ⌊(width − padding left − padding right + spacing x) / (cell width + spacing x)⌋).
  int ColumnCount() const;
  void VisitFields(FieldVisitor& v) override;

 protected:
  void Arrange(RectTransform& self, const std::vector<RectTransform*>& children) override;
};

}  // namespace engine::ui
