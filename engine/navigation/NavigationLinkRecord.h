#pragma once
// An off-mesh link as the mesh builds it in.
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/navigation/LinkType.h"

namespace engine {

class NavigationLink;

struct NavigationLinkRecord {
  Ref<NavigationLink> link;
  Vector3 start{0.0f};
  Vector3 end{0.0f};
  bool biDirectional = true;
  bool activated = true;
  int area = 0;
  float costOverride = -1.0f;  // below 0: length times the area's cost
  LinkType linkType = LinkType::MANUAL;

  bool SameAs(const NavigationLinkRecord& o, float tolerance) const {
    return link == o.link && glm::distance(start, o.start) <= tolerance && glm::distance(end, o.end) <= tolerance &&
           biDirectional == o.biDirectional && activated == o.activated && area == o.area &&
           costOverride == o.costOverride && linkType == o.linkType;
  }
};

}  // namespace engine
