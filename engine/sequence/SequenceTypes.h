#pragma once
// Registers the sequence library's components and stock clips: "SequenceDirector",
// "VirtualCamera", "SubSequenceClip". app/main.cpp calls it at start-up with the other libraries'.
#include "engine/content/TypeRegistry.h"

namespace engine {

void RegisterSequenceTypes(TypeRegistry& registry);

}  // namespace engine
