/*
 * Draws the editor marker from two stored fields, radius and colour; coverStatus is stored along
 * with them but does not change what is drawn.
 */
#include "game/world/Cover.h"

#include "engine/core/DebugDraw.h"
#include "engine/core/Transform.h"

void Cover::OnDrawGizmos() const {
  engine::DebugDraw::Sphere(GetTransform().Position(), _iconRadius,
                            engine::DebugColor{_iconColor.r, _iconColor.g, _iconColor.b, _iconColor.a});
}

void Cover::VisitFields(engine::FieldVisitor& v) {
  engine::VisitField(v, "_iconRadius", _iconRadius);
  engine::VisitField(v, "_iconColor", _iconColor);
  engine::VisitField(v, "coverStatus", coverStatus);
}
