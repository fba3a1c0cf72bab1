#pragma once
// Weapon-swing ribbons: drives a list of trails (see TrailData.h) from one animation proxy, late
// in every frame, after the animation has posed their markers. Nothing in the game places one;
// scenes do:
//
//   {"type": "Daruvex.Effect.TrailMgr", "fields": {"_animProxy": "Hero",
//    "_trailConfigList": [{"trail": "Hero/.../Blade/Tip", "clip": "Throw",
//                          "clipNormalizedTimes": [{"startNormalizedTime": 0.3, "stopNormalizedTime": 0.55}],
//                          "mat": {"shader": "Unlit", "twoSided": true, "color": {...}}}]}}
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/motion/AnimProxy.h"
#include "framework/motion/TrailData.h"

namespace Daruvex::Effect {

class TrailMgr : public engine::CopyableComponent<TrailMgr> {
 public:
  using InterpolationMode = Effect::InterpolationMode;

  // Designer fields.
  float _smooth = 10.0f;                  // twice this many smoothed samples per raw one (LINE)
  engine::Ref<Anim::AnimProxy> _animProxy;  // plays the trails' clips
  InterpolationMode _interpolationMode = InterpolationMode::LINE;
  std::vector<TrailData> _trailConfigList;

  void VisitFields(engine::FieldVisitor& v) override;
  // Sets up every trail with its material and the smoothing.
  void OnFirstFrame() override;
  // Samples and rebuilds every trail.
  void OnLateFrame() override;
};

}  // namespace Daruvex::Effect
