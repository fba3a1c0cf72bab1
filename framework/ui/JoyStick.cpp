#include "framework/ui/JoyStick.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/VectorMath.h"

namespace Daruvex::UI {

namespace {
float Sign(float v) { return v > 0.0f ? 1.0f : v == 0.0f ? 0.0f : -1.0f; }
}  // namespace

void JoyStick::Bind(UIDragable& source) {
  // The listeners hold a handle, not the stick: a destroyed stick is never called.
  const engine::Ref<JoyStick> self(this);
  boundTo_ = &source;
  beginListener_ = source.onDragBegin.AddListener([self](engine::Vector2 p) {
    if (JoyStick* stick = self.Get()) stick->OnBeginDrag(p);
  });
  draggingListener_ = source.onDragging.AddListener([self](engine::SceneObject* over, engine::Vector2 p) {
    if (JoyStick* stick = self.Get()) stick->OnDragging(over, p);
  });
  endListener_ = source.onDragEnd.AddListener([self](engine::SceneObject* over, engine::Vector2 p) {
    if (JoyStick* stick = self.Get()) stick->OnEndDrag(over, p);
  });
}

void JoyStick::OnDestroy() {
  if (UIDragable* source = boundTo_.Get()) {
    source->onDragBegin.RemoveListener(beginListener_);
    source->onDragging.RemoveListener(draggingListener_);
    source->onDragEnd.RemoveListener(endListener_);
  }
  boundTo_ = nullptr;
}

void JoyStick::OnCreate() {
  boundTo_ = nullptr;  // a copy's bindings are its original's
  if (UIDragable* source = dragable.Get()) {
    Bind(*source);
  } else {
    engine::Log::Error("JoyStick '" + Name() + "': no dragable; the stick does not move", this);
  }
  engine::ui::RectTransform* base = panel.Get();
  engine::ui::RectTransform* knob = slider.Get();
  if (base == nullptr || knob == nullptr) {
    engine::Log::Error("JoyStick '" + Name() + "': needs a panel and a slider; the stick does not move", this);
    return;
  }
  knob->GetTransform().SetParent(&base->GetTransform(), true);
  knob->SetPivot(engine::Vector2(0.5f, 0.5f));
  base->SetPivot(engine::Vector2(0.5f, 0.5f));
  const engine::Vector2 size = base->Size();
  _moveRadius = 0.5f * std::min(size.x, size.y);
  if (_moveRadius <= 0.0f) {
    engine::Log::Warning("JoyStick '" + Name() + "': the panel has no size; the axes stay 0", this);
  }
  Reset();
}

void JoyStick::Reset() {
  _horizontalValue = 0.0f;
  _horizontalRawValue = 0.0f;
  _verticalValue = 0.0f;
  _verticalRawValue = 0.0f;
  if (engine::ui::RectTransform* knob = slider.Get()) knob->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
}

void JoyStick::OnBeginDrag(engine::Vector2 pointerPos) {
  if (const engine::ui::RectTransform* knob = slider.Get()) _offset = knob->AnchoredPosition() - pointerPos;
}

void JoyStick::OnDragging(engine::SceneObject*, engine::Vector2 pointerPos) {
  engine::ui::RectTransform* knob = slider.Get();
  if (knob == nullptr || panel.Get() == nullptr) return;
  const engine::Vector2 pos = engine::ClampMagnitude(pointerPos + _offset, _moveRadius);
  knob->SetAnchoredPosition(pos);
  // A panel without size has no circle to move in: the axes stay 0 rather than 0 / 0.
  const float r = _moveRadius;
  _horizontalValue = r > 0.0f ? std::clamp(pos.x / r, -1.0f, 1.0f) : 0.0f;
  _horizontalRawValue = Sign(pos.x);
  _verticalValue = r > 0.0f ? std::clamp(pos.y / r, -1.0f, 1.0f) : 0.0f;
  _verticalRawValue = Sign(pos.y);
}

void JoyStick::OnEndDrag(engine::SceneObject*, engine::Vector2) { Reset(); }

void JoyStick::VisitFields(engine::FieldVisitor& v) {
  engine::VisitField(v, "dragable", dragable);
  engine::VisitField(v, "panel", panel);
  engine::VisitField(v, "slider", slider);
}

}  // namespace Daruvex::UI
