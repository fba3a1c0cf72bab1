#include "engine/sequence/SequenceTypes.h"

#include "engine/sequence/SequenceDirector.h"
#include "engine/sequence/SubSequenceClip.h"
#include "engine/sequence/VirtualCamera.h"

namespace engine {

void RegisterSequenceTypes(TypeRegistry& registry) {
  registry.Register<SequenceDirector>("SequenceDirector");
  registry.Register<VirtualCamera>("VirtualCamera");
  registry.Register<SubSequenceClip>("SubSequenceClip");
}

}  // namespace engine
