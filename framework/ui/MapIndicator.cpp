#include "framework/ui/MapIndicator.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "framework/foundation/utilities/TransformTools.h"

namespace Daruvex::UI {

namespace {

// Runs `overlap` into the shared buffer until it no longer fills it; the found colliders.
template <class Overlap>
std::span<engine::Collider* const> CollectOverlaps(std::vector<engine::Collider*>& buffer, Overlap overlap) {
  if (buffer.size() < 64) buffer.resize(64);
  int n = overlap(std::span<engine::Collider*>(buffer));
  while (n == static_cast<int>(buffer.size())) {
    buffer.resize(buffer.size() * 2);
    n = overlap(std::span<engine::Collider*>(buffer));
  }
  return std::span<engine::Collider* const>(buffer.data(), static_cast<std::size_t>(n));
}

}  // namespace

int MapIndicator::GetIndicators(const engine::Vector3& center, const engine::Vector3& range, uint32_t layerMask,
                                float scale, std::vector<engine::Ref<MapIndicator>>& ret) {
  ret.clear();
  const engine::Vector3 halfExtents = range * 0.5f;
  const auto found = CollectOverlaps(_colliders, [&](std::span<engine::Collider*> out) {
    return engine::Physics::OverlapBox(center, halfExtents, out, engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f), layerMask);
  });
  HandleColliders(center, scale, found, ret);
  return static_cast<int>(ret.size());
}

int MapIndicator::GetIndicators(const engine::Vector3& center, float radius, uint32_t layerMask, float scale,
                                std::vector<engine::Ref<MapIndicator>>& ret) {
  ret.clear();
  const auto found = CollectOverlaps(_colliders, [&](std::span<engine::Collider*> out) {
    return engine::Physics::OverlapSphere(center, radius, out, layerMask);
  });
  HandleColliders(center, scale, found, ret);
  return static_cast<int>(ret.size());
}

void MapIndicator::HandleColliders(const engine::Vector3& center, float scale,
                                   std::span<engine::Collider* const> colliders,
                                   std::vector<engine::Ref<MapIndicator>>& ret) {
  for (engine::Collider* collider : colliders) {
    MapIndicator* indicator = collider != nullptr ? collider->GetComponent<MapIndicator>() : nullptr;
    if (indicator == nullptr) continue;
    const engine::Transform& t = indicator->GetTransform();
    const engine::Vector3 offset = t.Position() - center;
    indicator->relativeMapPos = engine::Vector2(offset.x * scale, offset.z * scale);
    indicator->offsetAngle = Utilities::TransformTools::Instance()->ForwardAngle360InXZ(t);
    ret.emplace_back(indicator);
  }
}

}  // namespace Daruvex::UI
