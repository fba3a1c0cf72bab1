#pragma once
// The scene's hearable sound events: a sound made at a point reaches the hearing sensors whose
// colliders lie within its range.
#include <array>
#include <cstdint>

#include "engine/core/Layers.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector.h"
#include "framework/foundation/pattern/Singleton.h"
#include "game/world/GameEnums.h"

class Npc;
namespace engine {
class Collider;
}

class SoundMaker final : public Daruvex::Pattern::Singleton<SoundMaker> {
 public:
  // The most listener colliders one event reaches.
  static constexpr int kMaxListeners = 64;

  uint32_t _listenerLayerMask = engine::Layers::kAllLayers;  // layers of the hearing colliders
  engine::Ref<engine::SceneObject> _soundSphereTemplate;
  float _soundSpreadSpeed = 60.0f;

  // Marks every active hearing sensor within `range` of `center` that has not heard a sound yet,
  // except the source's own. A range of 0 reaches nobody.
  void MakeSound(Npc* srcNpc, const engine::Vector3& center, float range, MakeSoundType soundType);

  void VisitFields(engine::FieldVisitor& v) override;

 private:
  std::array<engine::Collider*, kMaxListeners> _listeners{};
};
