#pragma once
// An authored off-mesh link between two points of the mesh: a ladder, a big jump, a drop.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/navigation/LinkType.h"
#include "engine/navigation/NavigationLinkRecord.h"

namespace engine {

class NavigationLink final : public CopyableComponent<NavigationLink> {
 public:
  Ref<Transform> startTransform;
  Ref<Transform> endTransform;
  bool biDirectional = true;
  int area = 0;
  bool activated = true;
  float costOverride = -1.0f;           // below 0: length times the area's cost
  // Links made by our own code for drops and gap jumps say so here; authored ones are manual.
  LinkType linkType = LinkType::MANUAL;

  // The record the mesh builds in; none (and a logged error, once) without both end transforms.
  std::optional<NavigationLinkRecord> Record() const;
  int SceneHandle() const { return sceneHandle_; }

  void VisitFields(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  int sceneHandle_ = 0;
  mutable bool reported_ = false;
};

}  // namespace engine
