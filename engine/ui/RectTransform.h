#pragma once
// The rectangle of a UI element, laid out against its parent's rectangle.
//
// The engine's Transform is final, so a UI element carries a RectTransform component beside its
// Transform. The Transform's local position stays the one truth for where the element is: the
// anchored position is derived from it as local xy minus the anchor reference point R of the
// parent's rectangle, and writing the anchored position writes the Transform. Code may move the
// Transform directly (the anchored position follows), and when the parent's rectangle changes,
// Refresh() moves the local position by the change of R so that the anchored position is kept.
// Local z, rotation and scale are the Transform's.
//
// With P the parent's rectangle (x, y, w, h in the parent's local space; zero without a parent
// rectangle) and ∘ the per-component product:
//   size = P.size ∘ (anchorMax − anchorMin) + sizeDelta, own rect = (−pivot ∘ size, size),
//   R = P.min + P.size ∘ (anchorMin + (anchorMax − anchorMin) ∘ pivot),
//   offsetMin = anchoredPosition − sizeDelta ∘ pivot,
//   offsetMax = anchoredPosition + sizeDelta ∘ (1 − pivot).
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace engine {
class Camera;
}

namespace engine::ui {

// Components on a UI element that want to hear when its rectangle changes size.
class RectDimensionsListener {
 public:
  virtual ~RectDimensionsListener() = default;
  virtual void OnRectDimensionsChanged() = 0;
};

enum class RectAxis : int { HORIZONTAL = 0, VERTICAL = 1 };
enum class RectEdge : int { LEFT = 0, RIGHT = 1, TOP = 2, BOTTOM = 3 };

class RectTransform final : public CopyableComponent<RectTransform> {
 public:
  RectTransform() = default;

  const Vector2& AnchorMin() const { return anchorMin_; }
  void SetAnchorMin(const Vector2& v);
  const Vector2& AnchorMax() const { return anchorMax_; }
  void SetAnchorMax(const Vector2& v);
  void SetAnchors(const Vector2& min, const Vector2& max);
  const Vector2& Pivot() const { return pivot_; }
  // Keeps the anchored position and size delta: the rectangle moves about the new pivot, and the
  // listeners on this object hear of it as of a change of size.
  void SetPivot(const Vector2& v);
  Vector2 AnchoredPosition() const;
  void SetAnchoredPosition(const Vector2& v);
  const Vector2& SizeDelta() const { return sizeDelta_; }
  // Notifies this rectangle and the descendants whose size changes, at once.
  void SetSizeDelta(const Vector2& v);
  Vector2 OffsetMin() const;
  void SetOffsetMin(const Vector2& v);
  Vector2 OffsetMax() const;
  void SetOffsetMax(const Vector2& v);

  // The own rectangle in local space, and its size.
  Rect GetRect() const;
  Vector2 Size() const;
  // Sets the size along one axis by changing the size delta (the anchors stay).
  void SetSizeWithCurrentAnchors(RectAxis axis, float size);
  // Anchors to one edge of the parent and places the rectangle `inset` from it with `size`.
  void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);

  // The parent's rectangle component, or null when the parent is not a UI element.
  RectTransform* ParentRect() const;
  // Corners bottom-left, top-left, top-right, bottom-right.
  void GetLocalCorners(Vector3 (&corners)[4]) const;
  void GetWorldCorners(Vector3 (&corners)[4]) const;

  // The screen point as a point of this rectangle's local plane: the ray through it (from the
  // camera, or without one the overlay ray through pixel (x, y) along +z) meets the plane of the
  // rectangle. None when the ray runs parallel to the plane or, with a camera, points away.
  std::optional<Vector2> ScreenPointToLocalPoint(const Vector2& screen, const Camera* camera) const;
  std::optional<Vector3> ScreenPointToWorldPoint(const Vector2& screen, const Camera* camera) const;
  bool ContainsScreenPoint(const Vector2& screen, const Camera* camera) const;

  // Applies a change of the parent's rectangle (keeps the anchored position) and reports a size
  // change to the listeners on this object. RefreshTree does the same down the hierarchy.
  void Refresh();
  void RefreshTree();

  void OnCreate() override;
  // Documents read the fields before the component is attached to its object: an anchored
  // position read then waits in the component and is placed when the component is created (or
  // first used), after the document's transform was applied.
  void VisitFields(FieldVisitor& v) override;

 private:
  void ApplyPending() const;
  Rect ParentRectValue() const;
  Vector2 ReferencePoint() const;
  // Writes local xy = R + anchored position and remembers R.
  void Place(const Vector2& anchoredPosition);
  void NotifyDimensionsChanged();

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100.0f, 100.0f};
  // What the local position was last aligned to.
  Vector2 lastReference_{0.0f, 0.0f};
  Ref<Transform> lastParent_;
  Vector2 lastSize_{0.0f, 0.0f};
  bool live_ = false;  // OnCreate has run: the object is there
  mutable std::optional<Vector2> pendingAnchoredPosition_;
};

// The element's rectangle, added when missing (graphics, canvases and layouts need one).
RectTransform& RequireRect(SceneObject& object);

}  // namespace engine::ui
