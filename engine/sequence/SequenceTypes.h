#pragma once
// Registers the sequence library's components, stock clips and stock tracks: "SequenceDirector",
// "VirtualCamera", "SubSequenceClip", "TransformTrack", "ActivationTrack", "AnimatorTrack",
// "AudioTrack", "CameraTrack". app/main.cpp calls it at start-up with the other libraries'.
#include "engine/content/TypeRegistry.h"

namespace engine {

void RegisterSequenceTypes(TypeRegistry& registry);

}  // namespace engine
