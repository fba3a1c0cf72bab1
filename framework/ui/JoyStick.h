#pragma once
// An on-screen stick: the knob `slider` inside the base `panel`, moved by the drags of
// `dragable` within a circle around its rest position (radius half the panel's smaller side).
// The stick publishes one class-wide set of axes, written by whichever stick is dragged: each
// axis as a proportion in [-1, 1] (the knob's offset over the radius) and as its sign. When a
// drag ends the knob springs back and every axis reads 0.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UIDragable.h"

namespace Daruvex::UI {

class JoyStick : public engine::CopyableComponent<JoyStick> {
 public:
  // Reports positions in the panel's space (or any space of the same scale: only movements count).
  engine::Ref<UIDragable> dragable;
  engine::Ref<engine::ui::RectTransform> panel;
  engine::Ref<engine::ui::RectTransform> slider;

  static float GetAxisH() { return _horizontalValue; }
  static float GetRawAxisH() { return _horizontalRawValue; }
  static float GetAxisV() { return _verticalValue; }
  static float GetRawAxisV() { return _verticalRawValue; }

  // Every axis to 0 and the knob to its rest position.
  void Reset();
  float MoveRadius() const { return _moveRadius; }

  void OnCreate() override;
  void OnDestroy() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  void OnBeginDrag(engine::Vector2 pointerPos);
  void OnDragging(engine::SceneObject* pointerEnter, engine::Vector2 pointerPos);
  void OnEndDrag(engine::SceneObject* pointerEnter, engine::Vector2 pointerPos);
  void Bind(UIDragable& source);

  // The drag source this stick listens to, and its listeners there.
  engine::Ref<UIDragable> boundTo_;
  engine::ListenerId beginListener_ = 0;
  engine::ListenerId draggingListener_ = 0;
  engine::ListenerId endListener_ = 0;

  float _moveRadius = 0.0f;
  // Knob minus pointer at the start of the drag: the knob keeps its distance to the finger.
  engine::Vector2 _offset{0.0f, 0.0f};

  static inline float _horizontalValue = 0.0f;
  static inline float _horizontalRawValue = 0.0f;
  static inline float _verticalValue = 0.0f;
  static inline float _verticalRawValue = 0.0f;
};

}  // namespace Daruvex::UI
