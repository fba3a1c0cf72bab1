/*
 * Binds two component types to the strings that name them in the caller's registry; each string
 * must stay unchanged for documents that use it.
 */
#include "framework/ai/grid/GridTypes.h"

#include "engine/content/TypeRegistry.h"
#include "framework/ai/grid/HexMapEditor.h"
#include "framework/ai/grid/HexMesh.h"

namespace Daruvex::Grid {

void RegisterGridTypes(engine::TypeRegistry& registry) {
  registry.Register<HexMesh>("HexMesh");
  registry.Register<HexMapEditor>("HexMapEditor");
}

}  // namespace Daruvex::Grid
