/*
 * Keeps the target graphic's tint in step with the control's state: pointer events, enabling,
 * disabling and field visits change the flags and then call ApplyTint.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/SceneObject.h"

namespace engine::ui {

void ColorBlock::VisitFields(FieldVisitor& v) {
  v.Visit("normalColor", normalColor);
  v.Visit("highlightedColor", highlightedColor);
  v.Visit("pressedColor", pressedColor);
  v.Visit("disabledColor", disabledColor);
}

void Selectable::OnCreate() {
  // Like the editor, a control without a target graphic takes the one on its own object.
  if (targetGraphic.IsEmpty()) targetGraphic = GetSceneObject().GetComponent<Graphic>();
}

// The order of the tests is the priority: not interactable beats pressed, and pressed beats
// highlighted. A pressed control whose pointer has left keeps the pressed colour until release.
void Selectable::ApplyTint() {
  Graphic* g = targetGraphic.Get();
  if (g == nullptr) return;
  if (!interactable_) {
    g->SetRenderTint(colors.disabledColor);
  } else if (pointerDown_) {
    g->SetRenderTint(colors.pressedColor);
  } else if (pointerInside_) {
    g->SetRenderTint(colors.highlightedColor);
  } else {
    g->SetRenderTint(colors.normalColor);
  }
}

void Selectable::VisitFields(FieldVisitor& v) {
  bool interactable = interactable_;
  VisitField(v, "interactable", interactable);
  VisitField(v, "targetGraphic", targetGraphic);
  VisitField(v, "colors", colors);
  if (interactable != interactable_) SetInteractable(interactable);
}

}  // namespace engine::ui
