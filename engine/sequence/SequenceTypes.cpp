/*
 * Adds the sequence library's types to a registry under the names that documents use.
 */
#include "engine/sequence/SequenceTypes.h"

#include "engine/sequence/ActivationTrack.h"
#include "engine/sequence/AnimatorTrack.h"
#include "engine/sequence/AudioTrack.h"
#include "engine/sequence/CameraTrack.h"
#include "engine/sequence/SequenceDirector.h"
#include "engine/sequence/SubSequenceClip.h"
#include "engine/sequence/TransformTrack.h"
#include "engine/sequence/VirtualCamera.h"

namespace engine {

// ReadClip and ReadBoundTrack match a document's "type" strings against these names, so renaming a
// clip or track type here makes entries that use the old name be left out with an error.
void RegisterSequenceTypes(TypeRegistry& registry) {
  registry.Register<SequenceDirector>("SequenceDirector");
  registry.Register<VirtualCamera>("VirtualCamera");
  registry.Register<SubSequenceClip>("SubSequenceClip");
  registry.Register<TransformTrack>("TransformTrack");
  registry.Register<ActivationTrack>("ActivationTrack");
  registry.Register<AnimatorTrack>("AnimatorTrack");
  registry.Register<AudioTrack>("AudioTrack");
  registry.Register<CameraTrack>("CameraTrack");
}

}  // namespace engine
