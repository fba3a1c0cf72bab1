#pragma once
// Carries a character across the off-mesh links of the navigation mesh itself, beside a
// navigation agent whose automatic link traversal is off (the component never switches it): drops
// and jumps with their own move data, manual links (ladders, big jumps) with the move data of
// their navigation area. A traversal lasts the link's length over the data's speed, clamped to
// minMoveTime..maxMoveTime, and tells the owner through callbacks when it begins, on every frame
// of it and when it ends; then the agent completes the link and walks on.
//
// Per traversal, in this order: in the first frame on a link the begin callback (and renderers
// off for HIDE_TRACE), then that frame's move (at the link's start) and moving callback; a move
// and moving callback every later frame; in the frame the progress reaches 1, its moving callback
// (the object still at the last point before the end), the end callback, renderers on, and the
// link's completion, which puts the object at the end. The component runs in the frame step; the
// agent walks after it.
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/navigation/NavigationLinkData.h"
#include "framework/ai/locomotion/NavMeshOffLinkMoveData.h"

namespace engine {
class NavigationAgent;
class Renderer;
}  // namespace engine

namespace Daruvex::AI::Locomotion {

// Receives the agent's data of the current link, fetched at the moment of the call.
using NavMeshOffLinkCallback = std::function<void(const engine::NavigationLinkData&)>;

class NavMeshOffLinkAgent : public engine::CopyableComponent<NavMeshOffLinkAgent> {
 public:
  NavMeshOffLinkAgent() = default;
  // Copies the move data; the callbacks, bound by code to the original's owner, are not copied.
  NavMeshOffLinkAgent(const NavMeshOffLinkAgent& other);

  // ---- Callbacks (any may be unset) -------------------------------------------------------------
  NavMeshOffLinkCallback onFall;
  NavMeshOffLinkCallback onFalling;
  NavMeshOffLinkCallback onLand;
  NavMeshOffLinkCallback onJumpBegin;
  NavMeshOffLinkCallback onJumping;
  NavMeshOffLinkCallback onJumpEnd;
  NavMeshOffLinkCallback onManualLinkBegin;
  NavMeshOffLinkCallback onManualLinkMoving;
  NavMeshOffLinkCallback onManualLinkNearEnd;  // for owners to raise; the component never does
  NavMeshOffLinkCallback onManualLinkEnd;

  // ---- Designer fields ------------------------------------------------------------------------
  NavMeshOffLinkMoveData _fallData;  // drop-down links
  NavMeshOffLinkMoveData _jumpData;  // jump-across links
  // Manual links by navigation area name, searched in order.
  std::vector<NavMeshOffLinkMoveInfo> _manualLinks;
  float minMoveTime = 0.5f;
  float maxMoveTime = 10.0f;

  // The navigation agent on this object, found at creation.
  engine::NavigationAgent* NavMeshAgent() const;
  // distance / speed, raised to minMoveTime and then cut to maxMoveTime (so maxMoveTime wins when
  // the two cross). No speed takes maxMoveTime for a real distance and minMoveTime for none.
  float GetMoveTime(const engine::Vector3& begin, const engine::Vector3& end, float speed) const;

  // ---- Traversal state, for owners and tools ----------------------------------------------------
  float MoveTime() const { return _moveTime; }
  float MoveProgress() const { return _moveProgress; }
  const engine::Vector3& MoveBeginPos() const { return _moveBeginPos; }
  const engine::Vector3& MoveEndPos() const { return _moveEndPos; }

  void VisitFields(engine::FieldVisitor& v) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;

 private:
  void OnEnterLink();
  void OnMoveInLink();
  void OnExitLink();
  void OnFall();
  void OnJumpBegin();
  void OnManualLinkBegin();
  // The traversal's time and whether it hides, from the move data.
  void BeginMove(const NavMeshOffLinkMoveData& data);
  void OnFalling();
  void OnJumping();
  void OnManualLinkMoving();
  void OnLand();
  void OnJumpEnd();
  void OnManualLinkEnd();
  void Moving(NavMeshOffLinkMoveTrace traceType, float parabolaHeight, const engine::AnimationCurve& curve);
  void LineMoving();
  void ParabolaMoving(float height);
  void CurveMoving(const engine::AnimationCurve& curve);
  void FlashMoving();
  // Places the object on the straight line plus `lift` along world up, then advances the progress.
  void MoveAlong(float lift);
  void Advance();
  // Raises a callback with the agent's current link data.
  void Raise(const NavMeshOffLinkCallback& callback) const;
  // Switches off the enabled renderers of the object and its active descendants, remembering them.
  void HideRenderers();
  // Switches back on those HideRenderers switched off (and only those).
  void ShowRenderers();
  // The move data of the current manual link, or the default one when its area has none.
  const NavMeshOffLinkMoveData& ManualLinkData() const;

  engine::Ref<engine::NavigationAgent> navMeshAgent_;
  bool _preIsOnOffMeshLink = false;
  bool _hideTrace = false;
  std::optional<NavMeshOffLinkMoveData> _curManualLink;
  float _moveTime = 0.0f;
  engine::Vector3 _moveBeginPos{0.0f};
  engine::Vector3 _moveEndPos{0.0f};
  float _moveProgress = 0.0f;
  std::vector<engine::Ref<engine::Renderer>> hidden_;
};

}  // namespace Daruvex::AI::Locomotion
