/*
 * Runs a small state machine over the agent's off-mesh link: enter, move on each frame, exit.
 * Entering fixes the two end points, and BeginMove derives the duration and the hiding from the
 * move data for the link's type. The movers then place the object from _moveProgress, which runs
 * from 0 to 1, and at 1 the exit step runs and the agent completes the link. _preIsOnOffMeshLink
 * remembers whether the current link has been entered, and hidden_ holds the renderers to switch
 * back on.
 */
#include "framework/ai/locomotion/NavMeshOffLinkAgent.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationLink.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/render/Renderer.h"

namespace Daruvex::AI::Locomotion {

using engine::LinkType;
using engine::Vector3;

namespace {
// Manual links whose area has no move data are crossed with this.
const NavMeshOffLinkMoveData kDefaultMoveData;
}  // namespace

// The traversal state is left at its defaults: a copy made halfway across a link starts with no
// progress, no hidden renderers and no agent until its own OnCreate finds one.
NavMeshOffLinkAgent::NavMeshOffLinkAgent(const NavMeshOffLinkAgent& other)
    : CopyableComponent<NavMeshOffLinkAgent>(other),
      _fallData(other._fallData),
      _jumpData(other._jumpData),
      _manualLinks(other._manualLinks),
      minMoveTime(other.minMoveTime),
      maxMoveTime(other.maxMoveTime) {}

void NavMeshOffLinkAgent::VisitFields(engine::FieldVisitor& v) {
  engine::VisitField(v, "_fallData", _fallData);
  engine::VisitField(v, "_jumpData", _jumpData);
  engine::VisitField(v, "_manualLinks", _manualLinks);
  engine::VisitField(v, "minMoveTime", minMoveTime);
  engine::VisitField(v, "maxMoveTime", maxMoveTime);
}

void NavMeshOffLinkAgent::OnCreate() { navMeshAgent_ = GetComponent<engine::NavigationAgent>(); }

engine::NavigationAgent* NavMeshOffLinkAgent::NavMeshAgent() const { return navMeshAgent_.Get(); }

// ---- Frame step -----------------------------------------------------------------------------------

void NavMeshOffLinkAgent::OnFrame() {
  engine::NavigationAgent* agent = NavMeshAgent();
  // An agent that crosses links by itself is left alone, as two movers would fight over the
  // position.
  if (agent == nullptr || agent->autoTraverseOffMeshLink) return;
  if (!agent->IsOnOffMeshLink()) {
    // The link ended without us (the agent was warped, say): the next link starts afresh.
    if (_preIsOnOffMeshLink) {
      // This way out bypasses OnExitLink, so the renderers and the hiding flag have to be put
      // right here, and no end callback is raised.
      ShowRenderers();
      _hideTrace = false;
      _preIsOnOffMeshLink = false;
    }
    return;
  }
  if (!_preIsOnOffMeshLink) {
    // Falls through to OnMoveInLink in the same frame, so the first move happens at progress 0.
    OnEnterLink();
    _preIsOnOffMeshLink = true;
  }
  OnMoveInLink();
}

// Disabling keeps the progress and _hideTrace, so a traversal goes on from where it stopped.
void NavMeshOffLinkAgent::OnEnable() {
  // Resuming a hidden traversal hides the character again.
  if (_hideTrace && _preIsOnOffMeshLink) HideRenderers();
}

void NavMeshOffLinkAgent::OnDisable() {
  // A character stopped in a hidden traversal (its AI closed) is not left invisible.
  ShowRenderers();
}

void NavMeshOffLinkAgent::OnEnterLink() {
  engine::NavigationAgent& agent = *NavMeshAgent();
  const engine::NavigationLinkData link = agent.CurrentOffMeshLinkData();
  // Reset ahead of the begin callbacks, so that an owner reading MoveProgress in them sees 0 and
  // not the last link's value.
  _moveProgress = 0.0f;
  // The link's end points are raised by the agent's base offset along the object's own up axis.
  // With an offset of 1 and an upright character, a start at height 0 becomes a start at height 1.
  const Vector3 offset = GetTransform().Up() * agent.baseOffset;
  _moveBeginPos = link.startPos + offset;
  _moveEndPos = link.endPos + offset;
  switch (link.linkType) {
    case LinkType::MANUAL: OnManualLinkBegin(); break;
    case LinkType::DROP_DOWN: OnFall(); break;
    case LinkType::JUMP_ACROSS: OnJumpBegin(); break;
  }
  // Has to follow the switch, because BeginMove sets _hideTrace for this link. The begin callback
  // therefore still finds the renderers on.
  if (_hideTrace) HideRenderers();
}

void NavMeshOffLinkAgent::OnMoveInLink() {
  switch (NavMeshAgent()->CurrentOffMeshLinkData().linkType) {
    case LinkType::MANUAL: OnManualLinkMoving(); break;
    case LinkType::DROP_DOWN: OnFalling(); break;
    case LinkType::JUMP_ACROSS: OnJumping(); break;
  }
  // A callback may have removed the agent; it is gone at the frame's end, so it still answers.
  engine::NavigationAgent* agent = NavMeshAgent();
  if (agent == nullptr) return;
  // Advance caps the progress at exactly 1, so this holds in the very frame the time runs out.
  if (_moveProgress >= 1.0f) {
    // Comes before the completion, since OnExitLink and the end callbacks still read the current
    // link from the agent.
    OnExitLink();
    agent->CompleteOffMeshLink();
  }
  // Asked again after the completion: once the agent is off the link this turns false, and the
  // next link goes through OnEnterLink.
  _preIsOnOffMeshLink = agent->IsOnOffMeshLink();
}

void NavMeshOffLinkAgent::OnExitLink() {
  switch (NavMeshAgent()->CurrentOffMeshLinkData().linkType) {
    case LinkType::MANUAL: OnManualLinkEnd(); break;
    case LinkType::DROP_DOWN: OnLand(); break;
    case LinkType::JUMP_ACROSS: OnJumpEnd(); break;
  }
  if (_hideTrace) {
    ShowRenderers();
    // Cleared so that a later OnEnable does not hide the character again for a traversal that is
    // over.
    _hideTrace = false;
  }
}

// ---- Begin, move and end steps --------------------------------------------------------------------

void NavMeshOffLinkAgent::OnFall() {
  engine::Log::Info("Fall", this);
  // Set before the callback, so that the owner can already read the traversal's MoveTime, for
  // instance to fit an animation to it.
  BeginMove(_fallData);
  Raise(onFall);
}

void NavMeshOffLinkAgent::OnJumpBegin() {
  engine::Log::Info("JumpBegin", this);
  BeginMove(_jumpData);
  Raise(onJumpBegin);
}

void NavMeshOffLinkAgent::BeginMove(const NavMeshOffLinkMoveData& data) {
  _moveTime = GetMoveTime(_moveBeginPos, _moveEndPos, data.speed);
  _hideTrace = data.traceType == NavMeshOffLinkMoveTrace::HIDE_TRACE;
}

void NavMeshOffLinkAgent::OnManualLinkBegin() {
  engine::Log::Info("ManualLinkBegin", this);
  // Dropped first, so a link with no matching entry cannot reuse the move data of the previous
  // one.
  _curManualLink.reset();
  const engine::NavigationLinkData link = NavMeshAgent()->CurrentOffMeshLinkData();
  const engine::NavigationLink* authored = link.link.Get();
  // A link without an authored component behind it has no area to read and searches with -1.
  const int area = authored != nullptr ? authored->area : -1;
  const engine::NavigationAreas& areas = engine::NavigationSystem::Of(GetWorld()).Areas();
  for (const NavMeshOffLinkMoveInfo& info : _manualLinks) {
    if (areas.AreaFromName(info.areaName) == area) {
      // The first matching entry wins. It is stored as a copy, so changes to _manualLinks during
      // the crossing do not reach it, whereas _fallData and _jumpData are read afresh on each
      // frame.
      _curManualLink = info.data;
      break;
    }
  }
  if (_curManualLink) {
    BeginMove(*_curManualLink);
    Raise(onManualLinkBegin);
    return;
  }
  engine::Log::Error(fmt::format("fail to find the nav mesh offlink data for area {0}", area), this);
  // Without move data the character still crosses, on a plain line, rather than stand on the link.
  BeginMove(kDefaultMoveData);
}

const NavMeshOffLinkMoveData& NavMeshOffLinkAgent::ManualLinkData() const {
  // Gives the same default that OnManualLinkBegin timed the crossing with, so duration and shape
  // agree.
  return _curManualLink ? *_curManualLink : kDefaultMoveData;
}

void NavMeshOffLinkAgent::OnFalling() {
  Moving(_fallData.traceType, _fallData.parabolaHeight, _fallData.curve);
  Raise(onFalling);
}

void NavMeshOffLinkAgent::OnJumping() {
  Moving(_jumpData.traceType, _jumpData.parabolaHeight, _jumpData.curve);
  Raise(onJumping);
}

void NavMeshOffLinkAgent::OnManualLinkMoving() {
  const NavMeshOffLinkMoveData& data = ManualLinkData();
  Moving(data.traceType, data.parabolaHeight, data.curve);
  Raise(onManualLinkMoving);
}

void NavMeshOffLinkAgent::OnLand() {
  engine::Log::Info("Land", this);
  Raise(onLand);
}

void NavMeshOffLinkAgent::OnJumpEnd() {
  engine::Log::Info("JumpEnd", this);
  Raise(onJumpEnd);
}

void NavMeshOffLinkAgent::OnManualLinkEnd() {
  engine::Log::Info("ManualLinkEnd", this);
  Raise(onManualLinkEnd);
}

void NavMeshOffLinkAgent::Raise(const NavMeshOffLinkCallback& callback) const {
  // Calling an empty std::function would throw, so unset callbacks are skipped here for all the
  // steps.
  if (!callback) return;
  const engine::NavigationAgent* agent = NavMeshAgent();
  callback(agent != nullptr ? agent->CurrentOffMeshLinkData() : engine::NavigationLinkData{});
}

// ---- Movers -----------------------------------------------------------------------------------------

void NavMeshOffLinkAgent::Moving(NavMeshOffLinkMoveTrace traceType, float parabolaHeight,
                                 const engine::AnimationCurve& curve) {
  // A finished traversal is not moved again, though the calling step still raises its moving
  // callback.
  if (_moveProgress >= 1.0f) return;
  switch (traceType) {
    case NavMeshOffLinkMoveTrace::LINE: LineMoving(); break;
    case NavMeshOffLinkMoveTrace::PARABOLA: ParabolaMoving(parabolaHeight); break;
    case NavMeshOffLinkMoveTrace::CURVE: CurveMoving(curve); break;
    case NavMeshOffLinkMoveTrace::HIDE_TRACE: FlashMoving(); break;
  }
}

void NavMeshOffLinkAgent::LineMoving() { MoveAlong(0.0f); }

void NavMeshOffLinkAgent::ParabolaMoving(float height) {
  const float p = _moveProgress;
  // The lift is 0 at both ends and peaks at the middle. With height 2, p = 0.25 gives 2 * 4 *
  // 0.1875 = 1.5 and p = 0.5 gives 2.
  MoveAlong(height * 4.0f * (p - p * p));
}

void NavMeshOffLinkAgent::CurveMoving(const engine::AnimationCurve& curve) { MoveAlong(curve.Evaluate(_moveProgress)); }

// Only time passes; the object stays where it is while its renderers are off.
void NavMeshOffLinkAgent::FlashMoving() { Advance(); }

void NavMeshOffLinkAgent::MoveAlong(float lift) {
  // Uses the progress from before this frame's advance. Advancing first would skip the start
  // point.
  GetTransform().SetPosition(glm::mix(_moveBeginPos, _moveEndPos, _moveProgress) + engine::Vec3::up * lift);
  Advance();
}

void NavMeshOffLinkAgent::Advance() {
  // Progress grows by the frame's share of the whole time: 0.1 s of a 0.5 s traversal adds 0.2.
  const float dt = GetWorld().GetClock().DeltaTime();
  // A traversal of no time is over at once.
  _moveProgress = _moveTime > 0.0f ? std::min(_moveProgress + dt / _moveTime, 1.0f) : 1.0f;
}

float NavMeshOffLinkAgent::GetMoveTime(const Vector3& begin, const Vector3& end, float speed) const {
  const float distance = glm::distance(begin, end);
  // Without a speed a real distance takes forever (cut to maxMoveTime) and none takes no time.
  float t = 0.0f;
  if (speed > 0.0f) {
    t = distance / speed;
  } else if (distance > 0.0f) {
    t = std::numeric_limits<float>::infinity();
  }
  // With the default limits, 6 units at speed 3 take 2 s, while 1 unit at speed 10 would take 0.1
  // s and is raised to 0.5 s. The infinite time from above comes out as maxMoveTime.
  return std::min(std::max(t, minMoveTime), maxMoveTime);
}

// ---- Renderers --------------------------------------------------------------------------------------

void NavMeshOffLinkAgent::HideRenderers() {
  std::vector<engine::Renderer*> renderers;
  GetSceneObject().GetComponentsInChildren(renderers);
  for (engine::Renderer* r : renderers) {
    // Renderers that were already off are not recorded, so ShowRenderers will not switch them on.
    // It also means that a second call adds no renderer hidden by the first.
    if (!r->Enabled()) continue;
    r->SetEnabled(false);
    hidden_.emplace_back(r);
  }
}

void NavMeshOffLinkAgent::ShowRenderers() {
  for (const engine::Ref<engine::Renderer>& r : hidden_) {
    // A renderer may have been destroyed while hidden, so each reference is checked.
    if (engine::Renderer* renderer = r.Get()) renderer->SetEnabled(true);
  }
  // With the list emptied, another call does nothing, which lets the exit step, OnDisable and the
  // lost-link case all call this freely.
  hidden_.clear();
}

}  // namespace Daruvex::AI::Locomotion
