#pragma once
// The overhead markers over characters, at most one per character. Characters ask for theirs when
// they start and are enabled, and hide it when disabled.
//
// For now the manager only answers: it shows no marker yet, so HasArrow is always false.
#include "engine/core/SceneObject.h"
#include "engine/math/Vector.h"
#include "framework/foundation/pattern/Singleton.h"
#include "game/world/GameEnums.h"

class ArrowMgr final : public Daruvex::Pattern::Singleton<ArrowMgr> {
 public:
  bool HasArrow(const engine::SceneObject& host) const;
  void ShowArrow(engine::SceneObject& host, ArrowType arrowType, const engine::Vector3& offset);
  void HideArrow(engine::SceneObject& host);
};
