/*
 * Hands `_smooth` to each trail once, on the first frame, but reads the proxy and the
 * interpolation mode afresh every late frame, so a later change of `_smooth` has no effect here.
 */
#include "framework/motion/TrailMgr.h"

namespace Daruvex::Effect {

void TrailMgr::VisitFields(engine::FieldVisitor& v) {
  engine::VisitField(v, "_smooth", _smooth);
  engine::VisitField(v, "_animProxy", _animProxy);
  engine::VisitField(v, "_interpolationMode", _interpolationMode);
  engine::VisitField(v, "_trailConfigList", _trailConfigList);
}

void TrailMgr::OnFirstFrame() {
  for (TrailData& data : _trailConfigList) data.Init(data.mat, _smooth);
}

void TrailMgr::OnLateFrame() {
  const Anim::AnimProxy* proxy = _animProxy.Get();
  for (TrailData& data : _trailConfigList) data.OnUpdate(proxy, _interpolationMode);
}

}  // namespace Daruvex::Effect
