#pragma once
// What an agent reports about the off-mesh link it stands on.
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/navigation/LinkType.h"
#include "engine/navigation/NavigationLink.h"

namespace engine {

struct NavigationLinkData {
  bool valid = false;
  bool activated = false;
  LinkType linkType = LinkType::MANUAL;
  // In the direction the agent travels.
  Vector3 startPos{0.0f};
  Vector3 endPos{0.0f};
  // The authored link (its area and its start and end transforms); empty for generated links.
  Ref<NavigationLink> link;
};

}  // namespace engine
