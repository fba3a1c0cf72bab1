/*
 * Groups the shot templates, a hit angle limit and the zoom sound with a list of weapons that
 * enabling indexes by type.
 */
#pragma once
// Weapons by type, and the templates every shot needs.
#include <map>
#include <memory>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/flow/GameAsset.h"
#include "game/world/WeaponData.h"

class AssetWeapon final : public GameAsset {
 public:
  engine::Ref<engine::SceneObject> bulletTemplate;
  engine::Ref<engine::SceneObject> shellTemplate;
  engine::Ref<engine::SceneObject> rocketTemplate;
  engine::Ref<engine::SceneObject> smokeGrenadeTemplate;
  float maxAngleOffsetOnHit = 60.0f;
  engine::AssetRef<engine::AudioClip> zoomSound;
  // Keeps empty and repeated entries, which the table leaves out.
  std::vector<std::shared_ptr<WeaponData>> weapons;

  void VisitFields(engine::FieldVisitor& v) override;
  void OnEnable() override;

  // Null for a type with no entry.
  WeaponData* Get(WeaponType weaponType) const;

 private:
  // Shares ownership with the list, so a found weapon lives on while either holds it.
  std::map<WeaponType, std::shared_ptr<WeaponData>> _weapons;
};
