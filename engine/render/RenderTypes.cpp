/*
 * Ties the render components to the names under which a type registry knows them.
 */
#include "engine/render/RenderTypes.h"

#include "engine/render/Camera.h"
#include "engine/render/FacingQuadRenderer.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace engine {

void RegisterRenderTypes(TypeRegistry& registry) {
  // Only this name is checked first, because another library may have registered it. The others
  // are registered unconditionally, so a second call on the same registry would register them
  // again. A new render component needs its own line here.
  if (!registry.Contains("Camera")) registry.Register<Camera>("Camera");
  registry.Register<VignetteEffect>("VignetteEffect");
  registry.Register<MotionBlurEffect>("MotionBlurEffect");
  registry.Register<MeshFilter>("MeshFilter");
  registry.Register<MeshRenderer>("MeshRenderer");
  registry.Register<SkinnedMeshRenderer>("SkinnedMeshRenderer");
  registry.Register<LineRenderer>("LineRenderer");
  registry.Register<TrailRenderer>("TrailRenderer");
  registry.Register<FacingQuadRenderer>("FacingQuadRenderer");
  registry.Register<ParticleSystem>("ParticleSystem");
}

}  // namespace engine
