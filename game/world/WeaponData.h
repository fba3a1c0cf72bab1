#pragma once
// One weapon's numbers, effects and sounds; an entry of the weapon asset, found by weapon type.
#include "engine/assets/AssetRef.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/world/GameEnums.h"

class WeaponData : public engine::Reflected {
 public:
  WeaponType weaponType = WeaponType::NONE;
  float power = 10.0f;
  float speed = 400.0f;
  float range = 1000.0f;
  engine::Ref<engine::SceneObject> muzzleFlashTemplate;
  engine::Ref<engine::SceneObject> muzzleFlashSilenceTemplate;
  float muzzleFlashTime = 0.03f;
  engine::AssetRef<engine::AudioClip> shootSound;
  engine::AssetRef<engine::AudioClip> shootSoundSilencer;
  engine::AssetRef<engine::AudioClip> emptyShootSound;
  float shellForce = 0.0f;

  void VisitFields(engine::FieldVisitor& v) override;
};
