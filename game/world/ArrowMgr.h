#pragma once
// The overhead markers over characters (enemy, timer, alert, confusion), at most one per
// character. ShowArrow makes a character's marker from the template of its type, replacing the
// one it had; HideArrow destroys it. Each marker (`Arrow`) follows its character and climbs while
// the watcher cannot see it.
//
//   if (ArrowMgr* arrows = ArrowMgr::Instance())
//     arrows->ShowArrow(npc.GetSceneObject(), ArrowType::ALERT, npc.arrowOffset);
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "framework/foundation/pattern/Singleton.h"
#include "game/world/ArrowData.h"
#include "game/world/GameEnums.h"

class Arrow;

class ArrowMgr final : public Daruvex::Pattern::Singleton<ArrowMgr> {
 public:
  // The most raise steps a marker climbs looking for a height the watcher sees; past them it stays
  // at its own height (a watcher without a collider, or one out of reach, never sees it).
  static constexpr int kMaxRaiseSteps = 50;

  // ---- Designer fields ------------------------------------------------------------------------
  std::vector<ArrowData> _arrowTemplates;  // one entry per marker type
  bool adjustArrowHeightOnUnseen = true;   // raise markers until the watcher can see them
  engine::Ref<engine::Transform> watcher;  // whose line of sight counts; its object carries a collider
  float speed = 10.0f;                     // follow rate of the markers
  float verticalStep = 1.0f;               // height added per raise step

  bool HasArrow(const engine::SceneObject& host) const;
  // Replaces the host's marker with one of `arrowType`, at `offset` above it, and records the type
  // in the host's Npc. A type without a template shows nothing: the old marker is still gone.
  void ShowArrow(engine::SceneObject& host, ArrowType arrowType, const engine::Vector3& offset);
  // Destroys and forgets the host's marker; a host without one is left alone.
  void HideArrow(engine::SceneObject& host);
  // The host's marker; null without one (or once it was destroyed).
  Arrow* GetArrow(const engine::SceneObject& host) const;
  int ArrowCount() const { return static_cast<int>(_arrows.size()); }

  // Reports a type listed twice (the first entry is used).
  void OnFirstFrame() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  const ArrowData* FindTemplate(ArrowType arrowType) const;
  // Keyed by the host's handle, which stays a valid key after the host is destroyed.
  std::unordered_map<engine::RefBase, engine::Ref<Arrow>> _arrows;
};
