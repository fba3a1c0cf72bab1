#include "game/world/ArrowMgr.h"

bool ArrowMgr::HasArrow(const engine::SceneObject&) const { return false; }

void ArrowMgr::ShowArrow(engine::SceneObject&, ArrowType, const engine::Vector3&) {}

void ArrowMgr::HideArrow(engine::SceneObject&) {}
