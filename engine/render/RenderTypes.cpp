#include "engine/render/RenderTypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/render/Camera.h"

namespace engine {

void RegisterRenderTypes(TypeRegistry& r) { r.Register<Camera>("Camera"); }

}  // namespace engine
