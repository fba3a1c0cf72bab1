#include "game/world/Arrow.h"

#include <string>

#include "engine/core/DebugDraw.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/math/ScalarMath.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/world/ArrowMgr.h"

namespace {
// How far the watcher may be from a marker and still see it.
constexpr float kSightDistance = 1000.0f;
}  // namespace

bool Arrow::IsSeen(const engine::Vector3& pos) const {
  const ArrowMgr* arrows = ArrowMgr::Instance();
  const engine::Transform* eye = arrows != nullptr ? arrows->watcher.Get() : nullptr;
  if (eye == nullptr) return false;
  const auto hit = engine::PhysicsWorld::Of(GetWorld()).RayCast(pos, eye->Position() - pos, kSightDistance,
                                                                 engine::Layers::kDefaultRaycastLayers);
  const engine::Collider* collider = hit ? hit->GetCollider() : nullptr;
  return collider != nullptr && &collider->GetSceneObject() == &eye->GetSceneObject();
}

void Arrow::OnFirstFrame() {
  _nextPos = GetTransform().Position();
  if (const engine::Transform* h = host.Get()) _preHostPos = h->Position();
}

void Arrow::OnFrame() {
  const engine::Transform* h = host.Get();
  const ArrowMgr* arrows = ArrowMgr::Instance();
  // A host that is gone leaves its marker where it is, until it is hidden or the scene ends.
  if (h == nullptr || arrows == nullptr) return;
  const engine::Vector3 hostPos = h->Position();
  if (engine::ApproxEqual(hostPos, _preHostPos)) return;
  AdjustHeight();
  if (const engine::Transform* eye = arrows->watcher.Get()) engine::DebugDraw::Line(_nextPos, eye->Position());
  engine::Transform& self = GetTransform();
  const float t = GetWorld().GetClock().DeltaTime() * arrows->speed;
  const engine::Vector3 pos = engine::Lerp(self.Position(), _nextPos, t);
  self.SetPosition(pos);
  if (engine::Approximately(pos.x, _nextPos.x) && engine::Approximately(pos.y, _nextPos.y) &&
      engine::Approximately(pos.z, _nextPos.z)) {
    _preHostPos = hostPos;
  }
}

void Arrow::AdjustHeight() {
  const ArrowMgr& arrows = *ArrowMgr::Instance();
  _nextPos = host->Position() + baseOffset;
  if (!arrows.adjustArrowHeightOnUnseen) return;
  // A watcher without a collider can never be hit: no climbing for it.
  const engine::Transform* eye = arrows.watcher.Get();
  if (eye != nullptr && eye->GetSceneObject().GetComponent<engine::Collider>() != nullptr) {
    engine::Vector3 raised = _nextPos;
    for (int step = 0; step <= ArrowMgr::kMaxRaiseSteps; ++step) {
      if (IsSeen(raised)) {
        _nextPos = raised;
        return;
      }
      raised.y += arrows.verticalStep;
    }
  }
  // Never seen: the marker keeps its own height rather than climbing without end.
  if (!_reportedUnseen) {
    _reportedUnseen = true;
    engine::Log::Warning("Arrow: the watcher cannot see the marker of " + host->GetSceneObject().Name() +
                             " from any height up to " + std::to_string(ArrowMgr::kMaxRaiseSteps) +
                             " steps above it; it stays at its own height",
                         &GetSceneObject());
  }
}

void Arrow::VisitFields(engine::FieldVisitor& v) {
  engine::VisitField(v, "host", host);
  engine::VisitField(v, "baseOffset", baseOffset);
}
