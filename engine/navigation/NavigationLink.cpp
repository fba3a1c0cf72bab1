/*
 * Turns an authored link component into the plain record the mesh builds from, and keeps the
 * component registered with its world's navigation system while it is enabled. Enabling notes the
 * scene's handle and then registers; disabling unregisters. Record copies the positions at the
 * moment of the call, so a transform that moves later shows up only in a newly made record.
 */
#include "engine/navigation/NavigationLink.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/navigation/NavigationSystem.h"

namespace engine {

std::optional<NavigationLinkRecord> NavigationLink::Record() const {
  const Transform* s = startTransform.Get();
  const Transform* e = endTransform.Get();
  if (s == nullptr || e == nullptr) {
    if (!reported_) {
      Log::Error(fmt::format("Navigation link \"{}\" needs a start and an end transform; it is left out", Name()), this);
      reported_ = true;
    }
    return std::nullopt;
  }
  NavigationLinkRecord r;
  r.link = Ref<NavigationLink>(const_cast<NavigationLink*>(this));
  r.start = s->Position();
  r.end = e->Position();
  r.biDirectional = biDirectional;
  r.activated = activated;
  r.area = area;
  r.costOverride = costOverride;
  r.linkType = linkType;
  return r;
}

void NavigationLink::VisitFields(FieldVisitor& v) {
  VisitField(v, "startTransform", startTransform);
  VisitField(v, "endTransform", endTransform);
  v.Visit("biDirectional", biDirectional);
  v.Visit("area", area);
  v.Visit("activated", activated);
  v.Visit("costOverride", costOverride);
  VisitField(v, "linkType", linkType);
}

void NavigationLink::OnEnable() {
  const Scene* scene = GetSceneObject().GetScene();
  // Set before Register, so the handle is current when the system takes the link in; 0 stands for
  // no scene.
  sceneHandle_ = scene != nullptr ? scene->Handle() : 0;
  NavigationSystem::Of(GetWorld()).Register(*this);
}

void NavigationLink::OnDisable() {
  if (NavigationSystem* s = GetWorld().GetSystem<NavigationSystem>()) s->Unregister(*this);
}

}  // namespace engine
