#pragma once
// Registers the render library's components: "Camera", "VignetteEffect", "MotionBlurEffect",
// "MeshFilter", "MeshRenderer", "SkinnedMeshRenderer", "LineRenderer", "TrailRenderer", "FacingQuadRenderer",
// "ParticleSystem".
// app/main.cpp calls it at start-up with the other libraries'; "Camera" may already be there
// from the UI library's registration.
#include "engine/content/TypeRegistry.h"

namespace engine {

void RegisterRenderTypes(TypeRegistry& registry);

}  // namespace engine
