#pragma once
// Plays a particle system with a given start rotation, at once or after a delay, and stops it.
//
// A delayed play runs on the service's own object (hidden, kept across scene loads); a system
// destroyed while it waits is simply not played.
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/foundation/pattern/StandAloneSingleton.h"

namespace engine {
class ParticleSystem;
}

namespace Daruvex::Utilities {

// Reached through Instance(), which creates its hidden object on first use.
class ParticleTools : public Pattern::StandAloneSingleton<ParticleTools> {
 public:
  ParticleTools() = default;

  // Sets the system's start rotation to `startRotationRadian`, then activates its object and
  // plays it: now (empty handle), or after `delay` seconds of scaled time (the waiting
  // routine's handle). Empty handle without a system.
  engine::RoutineHandle Play(engine::ParticleSystem* particleSystem, float startRotationRadian, float delay = 0.0f);
  // Stops the routine `handle` (when given, say a delayed play) and the system, and with `hide`
  // deactivates the system's object. Nothing without a system.
  void Stop(engine::ParticleSystem* particleSystem, engine::RoutineHandle handle = {}, bool hide = true);

 private:
  engine::Routine DelayedPlayRoutine(engine::Ref<engine::ParticleSystem> particleSystem, float delay);
};

}  // namespace Daruvex::Utilities
