#pragma once
// A clip's authored part: a registered type whose fields come from the sequence document. The
// director asks it for a behaviour when it builds its graph.
#include <memory>

#include "engine/core/FieldVisitor.h"
#include "engine/sequence/ClipBehaviour.h"
#include "engine/sequence/ClipGraphContext.h"

namespace engine {

class ClipAsset : public Reflected {
 public:
  // A new behaviour with the asset's numbers copied and its references resolved; null when the
  // clip has nothing to do at run time.
  virtual std::unique_ptr<ClipBehaviour> CreateBehaviour(ClipGraphContext& context) const = 0;
};

}  // namespace engine
