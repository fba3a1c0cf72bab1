/*
 * Registers the listener with the world's audio system while enabled; disabling skips this if no
 * system exists.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"

namespace engine {

void AudioListener::OnEnable() { AudioSystem::Of(GetWorld()).AddListener(*this); }

void AudioListener::OnDisable() {
  if (auto* s = GetWorld().GetSystem<AudioSystem>()) s->RemoveListener(*this);
}

}  // namespace engine
