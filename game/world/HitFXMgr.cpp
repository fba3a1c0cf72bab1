/*
 * Turns shots into scene objects and keeps their number bounded. The Create calls differ in how
 * they find a template: by the struck object's tag in a map, or from a fixed blood field; a
 * missing template gives null. They then meet in Spawn, which copies the template, sets its timed
 * end and enters the copy in a ring. Pools and splashes share one ring and its cap, while impact
 * effects have their own. The tag map is empty until OnFirstFrame has run, so a CreateHitFX before
 * that finds nothing.
 */
#include "game/world/HitFXMgr.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"

void HitFXData::VisitFields(engine::FieldVisitor& v) {
  engine::VisitField(v, "tag", tag);
  engine::VisitField(v, "hitFXTemplate", hitFXTemplate);
}

void HitFXMgr::OnFirstFrame() {
  _hitFXMap.clear();
  for (const HitFXData& data : hitFXList) {
    // try_emplace leaves a key that is already there untouched and returns false in second, which
    // is how a repeated tag is noticed.
    if (!_hitFXMap.try_emplace(data.tag, data.hitFXTemplate).second) {
      engine::Log::Warning("HitFXMgr: hitFXList lists the tag \"" + data.tag + "\" twice; the first entry is used",
                           &GetSceneObject());
    }
  }
  // A negative cap is raised to 0 first; cast as it is, it would become a huge size.
  hitFX_.live.reserve(static_cast<std::size_t>(std::max(maxHitFX, 0)));
  bloods_.live.reserve(static_cast<std::size_t>(std::max(maxBloodDecals, 0)));
}

engine::SceneObject* HitFXMgr::CreateHitFX(const engine::SceneObject& hitObj, const engine::Vector3& pos,
                                           const engine::Vector3& forward, float lifeTime, engine::Transform* parent) {
  const auto it = _hitFXMap.find(hitObj.Tag());
  if (it == _hitFXMap.end() || !it->second) return nullptr;
  return Spawn(*it->second, pos, forward, lifeTime, parent, hitFX_, maxHitFX);
}

engine::SceneObject* HitFXMgr::CreateBloodFloor(const engine::Vector3& pos, const engine::Vector3& forward,
                                                float lifeTime, engine::Transform* parent) {
  if (!bloodFloorTemplate) return nullptr;
  return Spawn(*bloodFloorTemplate, pos, forward, lifeTime, parent, bloods_, maxBloodDecals);
}

engine::SceneObject* HitFXMgr::CreateBloodWall(const engine::Vector3& pos, const engine::Vector3& forward,
                                               float lifeTime, engine::Transform* parent) {
  if (!bloodWallTemplate) return nullptr;
  return Spawn(*bloodWallTemplate, pos, forward, lifeTime, parent, bloods_, maxBloodDecals);
}

int HitFXMgr::LiveHitFXCount() const { return hitFX_.Count(); }
int HitFXMgr::LiveBloodDecalCount() const { return bloods_.Count(); }

engine::SceneObject* HitFXMgr::Spawn(const engine::SceneObject& original, const engine::Vector3& pos,
                                     const engine::Vector3& forward, float lifeTime, engine::Transform* parent,
                                     Bounded& bounded, int cap) {
  engine::SceneObject& fx = GetWorld().Instantiate(original, pos, engine::LookRotation(forward), parent);
  if (lifeTime > 0.0f) GetWorld().Destroy(fx, lifeTime);
  bounded.Add(fx, cap);
  return &fx;
}

// With a cap of 3, A, B and C fill slots 0 to 2; D then replaces A and moves oldest to 1, E
// replaces B, and F, in slot 2, wraps oldest back to 0.
void HitFXMgr::Bounded::Add(engine::SceneObject& object, int cap) {
  if (cap <= 0 || live.size() < static_cast<std::size_t>(cap)) {
    live.emplace_back(&object);
    return;
  }
  engine::Ref<engine::SceneObject>& slot = live[oldest];
  // An object whose lifeTime ran out still holds its slot, but its reference is empty, so there is
  // nothing to destroy.
  if (engine::SceneObject* old = slot.Get()) old->GetWorld().Destroy(*old);
  slot = engine::Ref<engine::SceneObject>(&object);
  oldest = (oldest + 1) % live.size();
}

int HitFXMgr::Bounded::Count() const {
  return static_cast<int>(std::count_if(live.begin(), live.end(), [](const auto& r) { return static_cast<bool>(r); }));
}

void HitFXMgr::VisitFields(engine::FieldVisitor& v) {
  engine::VisitField(v, "hitFXList", hitFXList);
  engine::VisitField(v, "bloodFloorTemplate", bloodFloorTemplate);
  engine::VisitField(v, "bloodWallTemplate", bloodWallTemplate);
  engine::VisitField(v, "maxHitFX", maxHitFX);
  engine::VisitField(v, "maxBloodDecals", maxBloodDecals);
}
