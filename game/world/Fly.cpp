#include "game/world/Fly.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/VectorMath.h"
#include "framework/motion/PathMgr.h"

void Fly::OnFrame() {
  const float dt = GetWorld().GetClock().DeltaTime();
  _elapseTime += dt;
  const Daruvex::Movement::PathMgr* path = _pathMgr.Get();
  // A lap of no time would divide by zero: stay put instead, and say so once.
  if (path == nullptr || !(_timePerLoop > 0.0f)) {
    if (!reportedBadData_) {
      reportedBadData_ = true;
      engine::Log::Error(path == nullptr ? fmt::format("Fly: '{}' has no _pathMgr; it stays where it is", Name())
                                         : fmt::format("Fly: '{}' has a _timePerLoop of {} (it must be above 0); "
                                                       "it stays where it is",
                                                       Name(), _timePerLoop),
                         this);
    }
    return;
  }
  const float progress = std::fmod(_elapseTime, _timePerLoop) / _timePerLoop;
  const auto at = path->GetPathPosAndMoveDir(progress);
  if (!at) return;
  // Both blends reach 1 from 60 frames a second down: in effect the object sits on the path and
  // only a slow frame makes it trail.
  engine::Transform& transform = GetTransform();
  transform.SetPosition(engine::Lerp(transform.Position(), at->position, dt * 60.0f));
  transform.SetForward(engine::Slerp(transform.Forward(), at->derivative, dt * 100.0f));
}

void Fly::VisitFields(engine::FieldVisitor& v) {
  engine::VisitField(v, "_timePerLoop", _timePerLoop);
  engine::VisitField(v, "_pathMgr", _pathMgr);
  engine::VisitField(v, "_elapseTime", _elapseTime);
}
