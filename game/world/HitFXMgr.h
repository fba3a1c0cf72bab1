#pragma once
// The scene's impact effects and blood decals. An impact effect is chosen by the tag of the
// collider that was hit (one template per tag, from hitFXList); blood pools and splashes have a
// template each.
//
// A long stage would otherwise pile up one object per shot: at most maxHitFX impact effects and
// maxBloodDecals blood decals live at once, the oldest destroyed to make room for a new one (0
// keeps every one). A positive lifeTime also destroys the effect after that many seconds.
//
//   if (HitFXMgr* fx = HitFXMgr::Instance())
//     fx->CreateHitFX(collider.GetSceneObject(), hit.point, hit.normal, 0.0f, &collider.GetTransform());
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "framework/foundation/pattern/Singleton.h"
#include "game/world/HitFXData.h"

class HitFXMgr final : public Daruvex::Pattern::Singleton<HitFXMgr> {
 public:
  // ---- Designer fields ------------------------------------------------------------------------
  std::vector<HitFXData> hitFXList;
  engine::Ref<engine::SceneObject> bloodFloorTemplate;
  engine::Ref<engine::SceneObject> bloodWallTemplate;
  int maxHitFX = 64;
  int maxBloodDecals = 32;

  // The effect of hitObj's tag at pos, turned to look along `forward`, under `parent` (none: at
  // the top level). Null when the tag has no effect.
  engine::SceneObject* CreateHitFX(const engine::SceneObject& hitObj, const engine::Vector3& pos,
                                   const engine::Vector3& forward, float lifeTime, engine::Transform* parent);
  engine::SceneObject* CreateBloodFloor(const engine::Vector3& pos, const engine::Vector3& forward, float lifeTime,
                                        engine::Transform* parent);
  engine::SceneObject* CreateBloodWall(const engine::Vector3& pos, const engine::Vector3& forward, float lifeTime,
                                       engine::Transform* parent);

  // The effects and decals made and not yet destroyed.
  int LiveHitFXCount() const;
  int LiveBloodDecalCount() const;

  // Fills the tag map from hitFXList; a tag listed twice is reported and keeps its first entry.
  void OnFirstFrame() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  // The newest objects of one kind, at most `cap` of them (0: no limit).
  struct Bounded {
    std::vector<engine::Ref<engine::SceneObject>> live;
    std::size_t oldest = 0;  // the slot to reuse next once the ring is full
    void Add(engine::SceneObject& object, int cap);
    int Count() const;
  };

  engine::SceneObject* Spawn(const engine::SceneObject& original, const engine::Vector3& pos,
                             const engine::Vector3& forward, float lifeTime, engine::Transform* parent,
                             Bounded& bounded, int cap);

  std::unordered_map<std::string, engine::Ref<engine::SceneObject>> _hitFXMap;
  Bounded hitFX_;
  Bounded bloods_;
};
