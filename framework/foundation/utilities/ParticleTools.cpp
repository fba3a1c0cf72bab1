/*
 * Plays a particle system at once or from a routine that waits first; both paths end in the same
 * activate-then-play helper. The start rotation is written when the call is made, not when the
 * wait ends.
 */
#include "framework/foundation/utilities/ParticleTools.h"

#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "framework/foundation/utilities/TimedEffect.h"

namespace Daruvex::Utilities {

using engine::ParticleSystem;
using engine::RoutineHandle;

namespace {

// The object is activated before Play, since an earlier Stop may have left it inactive.
void ShowAndPlay(ParticleSystem& particleSystem) {
  particleSystem.GetSceneObject().SetActive(true);
  particleSystem.Play();
}

}  // namespace

RoutineHandle ParticleTools::Play(ParticleSystem* particleSystem, float startRotationRadian, float delay) {
  if (particleSystem == nullptr) return {};
  particleSystem->startRotation = startRotationRadian;
  // Written as a negation so that a NaN delay also plays at once.
  if (!(delay > 0.0f)) {
    ShowAndPlay(*particleSystem);
    return {};
  }
  return StartTimedEffect(*this, DelayedPlayRoutine(engine::Ref<ParticleSystem>(particleSystem), delay));
}

void ParticleTools::Stop(ParticleSystem* particleSystem, RoutineHandle handle, bool hide) {
  if (particleSystem == nullptr) return;
  // A pending delayed play would otherwise show the system again after this stop.
  if (handle) StopRoutine(handle);
  particleSystem->Stop();
  if (hide) particleSystem->GetSceneObject().SetActive(false);
}

engine::Routine ParticleTools::DelayedPlayRoutine(engine::Ref<ParticleSystem> particleSystem, float delay) {
  co_await engine::WaitSeconds{delay};
  if (ParticleSystem* system = particleSystem.Get()) ShowAndPlay(*system);
}

}  // namespace Daruvex::Utilities
