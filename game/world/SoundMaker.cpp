/*
 * Each sound is handled in two separate steps: the sphere is put on show, then an overlap query
 * finds colliders and the sound is written into the hearing data of the sensors on them. Nothing
 * is returned or called back; a sensor's record simply holds the sound until it is cleared. The
 * sphere outlives the call in a routine of its own, which grows and fades it frame by frame and
 * destroys it at the end. Bullet time suppresses only the sphere, so sensors still hear.
 */
#include "game/world/SoundMaker.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/math/ScalarMath.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Renderer.h"
#include "game/flow/cutscene/BulletTimeSwitch.h"
#include "game/world/Npc.h"
#include "game/world/Sensor.h"

void SoundMaker::MakeSound(Npc* srcNpc, const engine::Vector3& center, float range, MakeSoundType soundType) {
  // The negated test also turns away a NaN range, which `range <= 0` would let through.
  if (!(range > 0.0f)) return;
  ShowSphere(center, range);
  // Hearing volumes are often triggers: they count.
  const int n = engine::PhysicsWorld::Of(GetWorld())
                    .OverlapSphere(center, range, _listeners, _listenerLayerMask, engine::TriggerQuery::INCLUDE);
  for (int i = 0; i < n; ++i) {
    engine::Collider* listener = _listeners[static_cast<std::size_t>(i)];
    _listeners[static_cast<std::size_t>(i)] = nullptr;  // the entries do not outlive the call
    Hear* hear = listener->GetComponent<Hear>();
    if (hear == nullptr || !hear->active) continue;
    // A null source excludes nobody.
    if (srcNpc != nullptr && hear->npc.Get() == srcNpc) continue;
    Hear::HearSoundData& heard = hear->hearSoundData;
    // The first sound wins until a task clears it.
    if (heard.soundHeard) continue;
    heard.soundHeard = true;
    heard.soundPos = center;
    heard.soundType = soundType;
  }
}

BulletTimeSwitch* SoundMaker::BulletTime() {
  // The handle is kept as a plain Component, hence the cast back. While it is empty every call
  // searches the world again, so a switch that appears later is still picked up.
  if (engine::Component* known = _bulletTime.Get()) return dynamic_cast<BulletTimeSwitch*>(known);
  BulletTimeSwitch* found = GetWorld().FindObjectOfType<BulletTimeSwitch>();
  _bulletTime = dynamic_cast<engine::Component*>(found);
  return found;
}

void SoundMaker::ShowSphere(const engine::Vector3& center, float range) {
  if (const BulletTimeSwitch* bulletTime = BulletTime(); bulletTime != nullptr && bulletTime->InBulletTime()) return;
  const engine::SceneObject* original = _soundSphereTemplate.Get();
  if (original == nullptr) {
    if (!_loggedNoTemplate) engine::Log::Error(GetSceneObject().Name() + ": SoundMaker has no sound sphere template", this);
    _loggedNoTemplate = true;
    return;
  }
  engine::SceneObject& sphere = GetWorld().Instantiate(*original, center, engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
  // With no speed the sphere would never grow: it goes at once rather than stay behind.
  const float duration = range / _soundSpreadSpeed;
  // A speed of zero gives an infinite duration and a negative one a negative duration; both end
  // here. A range of 30 at speed 60 takes 0.5 seconds.
  if (!(duration > 0.0f) || !std::isfinite(duration)) {
    GetWorld().Destroy(sphere);
    return;
  }
  StartRoutine(SpreadSphere(sphere, range, duration));
}

engine::Routine SoundMaker::SpreadSphere(engine::Ref<engine::SceneObject> sphere, float range, float duration) {
  const engine::Ref<engine::Renderer> renderer = sphere->GetComponentInChildren<engine::Renderer>(true);
  const engine::Material* material = renderer ? renderer->GetMaterial() : nullptr;
  const float alpha = material != nullptr ? material->color.a : 1.0f;
  const engine::Vector3 scale = sphere->GetTransform().LocalScale();
  const engine::Vector3 fullScale(range);
  engine::World& world = GetWorld();
  float elapsed = 0.0f;
  for (;;) {
    co_await engine::EndOfFrame{};
    // The sphere may have been destroyed during the wait, so the handle is resolved afresh each
    // frame before use.
    engine::SceneObject* shown = sphere.Get();
    if (shown == nullptr) co_return;
    elapsed += world.GetClock().DeltaTime();
    const bool done = elapsed > duration;
    // With a start scale of 1, a range of 30 and a duration of 0.5, an elapsed 0.25 gives progress
    // 0.5: scale 15.5 and half the starting alpha. The last step sets the exact end values instead
    // of overshooting.
    const float progress = done ? 1.0f : elapsed / duration;
    shown->GetTransform().SetLocalScale(done ? fullScale : engine::Lerp(scale, fullScale, progress));
    if (engine::Material* faded = renderer ? renderer->GetMaterial() : nullptr) {
      faded->color.a = done ? 0.0f : engine::Lerp(alpha, 0.0f, progress);
    }
    if (done) {
      world.Destroy(*shown);
      co_return;
    }
  }
}

void SoundMaker::VisitFields(engine::FieldVisitor& v) {
  v.VisitLayerMask("_listenerLayerMask", _listenerLayerMask);
  engine::VisitField(v, "_soundSphereTemplate", _soundSphereTemplate);
  engine::VisitField(v, "_soundSpreadSpeed", _soundSpreadSpeed);
}
