#include "engine/ui/Selectable.h"

#include "engine/core/SceneObject.h"

namespace engine::ui {

void Selectable::OnCreate() {
  // Like the editor, a control without a target graphic takes the one on its own object.
  if (targetGraphic.IsEmpty()) targetGraphic = GetSceneObject().GetComponent<Graphic>();
}

void Selectable::VisitFields(FieldVisitor& v) {
  VisitField(v, "interactable", interactable_);
  VisitField(v, "targetGraphic", targetGraphic);
}

}  // namespace engine::ui
