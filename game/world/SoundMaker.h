#pragma once
// The scene's hearable sound events: a sound made at a point reaches the hearing sensors whose
// colliders lie within its range, and shows as a sphere that grows to the range while it fades
// (not while bullet time runs).
#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector.h"
#include "framework/foundation/pattern/Singleton.h"
#include "game/world/GameEnums.h"

class BulletTimeSwitch;
class Npc;
namespace engine {
class Collider;
}

class SoundMaker final : public Daruvex::Pattern::Singleton<SoundMaker> {
 public:
  // The most listener colliders one event reaches.
  static constexpr int kMaxListeners = 64;

  uint32_t _listenerLayerMask = engine::Layers::kAllLayers;  // layers of the hearing colliders
  engine::Ref<engine::SceneObject> _soundSphereTemplate;     // its renderer's colour alpha fades
  float _soundSpreadSpeed = 60.0f;                            // scene units a second

  // Marks every active hearing sensor within `range` of `center` that has not heard a sound yet,
  // except the source's own, and shows the spreading sphere. A range of 0 reaches nobody and
  // shows nothing.
  void MakeSound(Npc* srcNpc, const engine::Vector3& center, float range, MakeSoundType soundType);

  void VisitFields(engine::FieldVisitor& v) override;

 private:
  // The sphere at the sound's centre, unless bullet time runs; it spreads over range / speed.
  void ShowSphere(const engine::Vector3& center, float range);
  engine::Routine SpreadSphere(engine::Ref<engine::SceneObject> sphere, float range, float duration);
  // The scene's bullet time, found once it exists; null without one.
  BulletTimeSwitch* BulletTime();

  std::array<engine::Collider*, kMaxListeners> _listeners{};
  engine::Ref<engine::Component> _bulletTime;
  bool _loggedNoTemplate = false;
};
