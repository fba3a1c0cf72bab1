/*
 * Creates and destroys overhead markers, tracked in one map keyed by host. ShowArrow removes the
 * old marker through HideArrow, copies the template for the type and ties the copy to its host.
 * From then on the marker's own Arrow moves it each frame, reading the watcher, speed and raise
 * settings from this manager.
 */
#include "game/world/ArrowMgr.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "game/world/Arrow.h"
#include "game/world/Npc.h"

// Looks only at the map, so it can still be true when the marker itself was destroyed elsewhere;
// GetArrow returns null in that case.
bool ArrowMgr::HasArrow(const engine::SceneObject& host) const { return _arrows.contains(engine::RefBase(&host)); }

Arrow* ArrowMgr::GetArrow(const engine::SceneObject& host) const {
  const auto it = _arrows.find(engine::RefBase(&host));
  return it != _arrows.end() ? it->second.Get() : nullptr;
}

const ArrowData* ArrowMgr::FindTemplate(ArrowType arrowType) const {
  for (const ArrowData& data : _arrowTemplates) {
    if (data.arrowType == arrowType) return &data;
  }
  return nullptr;
}

void ArrowMgr::ShowArrow(engine::SceneObject& host, ArrowType arrowType, const engine::Vector3& offset) {
  // Done before the template lookup, so asking for NONE simply removes the current marker.
  if (HasArrow(host)) HideArrow(host);
  const ArrowData* data = FindTemplate(arrowType);
  const engine::SceneObject* original = data != nullptr ? data->arrowTemplate.Get() : nullptr;
  if (original == nullptr) {
    // NONE has no marker by design; any other type without one is a gap in the scene's list.
    if (arrowType != ArrowType::NONE) {
      engine::Log::Error("ArrowMgr: no marker template for " + std::string(ToString(arrowType)) + "; " + host.Name() +
                             " shows no marker",
                         &GetSceneObject());
    }
    return;
  }
  engine::SceneObject& marker = GetWorld().Instantiate(*original);
  marker.GetTransform().SetPositionAndRotation(host.GetTransform().Position() + offset, engine::QuaternionIdentity());
  Arrow* arrow = marker.GetComponent<Arrow>();
  if (arrow == nullptr) {
    engine::Log::Error("ArrowMgr: the marker template for " + std::string(ToString(arrowType)) + " has no Arrow",
                       &GetSceneObject());
    // The copy is not in the map yet, so HideArrow could not remove it later.
    GetWorld().Destroy(marker);
    return;
  }
  // Set right after creation because the marker's first frame reads the host's position as its
  // starting reference.
  arrow->host = &host.GetTransform();
  arrow->baseOffset = offset;
  if (Npc* npc = host.GetComponent<Npc>()) npc->arrowType = arrowType;
  _arrows[engine::RefBase(&host)] = arrow;
}

void ArrowMgr::HideArrow(engine::SceneObject& host) {
  const auto it = _arrows.find(engine::RefBase(&host));
  if (it == _arrows.end()) return;
  // Destroys the whole marker object, not just its Arrow. The entry is erased even if the marker
  // is already gone.
  if (Arrow* arrow = it->second.Get()) GetWorld().Destroy(arrow->GetSceneObject());
  _arrows.erase(it);
}

void ArrowMgr::OnFirstFrame() {
  for (std::size_t i = 0; i < _arrowTemplates.size(); ++i) {
    // Compares with earlier entries only and stops at the first match, so a type listed three
    // times is reported twice.
    for (std::size_t j = 0; j < i; ++j) {
      if (_arrowTemplates[j].arrowType != _arrowTemplates[i].arrowType) continue;
      engine::Log::Error("ArrowMgr: _arrowTemplates lists " + std::string(ToString(_arrowTemplates[i].arrowType)) +
                             " twice; the first entry is used",
                         &GetSceneObject());
      break;
    }
  }
}

void ArrowMgr::VisitFields(engine::FieldVisitor& v) {
  engine::VisitField(v, "_arrowTemplates", _arrowTemplates);
  engine::VisitField(v, "adjustArrowHeightOnUnseen", adjustArrowHeightOnUnseen);
  engine::VisitField(v, "watcher", watcher);
  engine::VisitField(v, "speed", speed);
  engine::VisitField(v, "verticalStep", verticalStep);
}
