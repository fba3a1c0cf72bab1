#pragma once
// The game's humanoid rig with a sword in its right hand, swung by the rig's throw through an
// animator proxy, a ribbon trail on the sword's tip during the overhead swing: a template
// document, for the trail tests headless and in a window.
#include <string>

namespace Daruvex::Effect::test {

inline constexpr const char* kTipPath = "Hips/Spine/Chest/RightUpperArm/RightLowerArm/RightHand/Sword/Tip";

// The rig with a sword in its right hand (the tip's forward axis along the blade, away from the
// hilt), an animator proxy, and a trail on the tip during the throw's overhead swing.
inline std::string HeroDocument(const char* mode) {
  return std::string(R"({"root": {"template": "HumanoidRig", "name": "Hero",
    "components": [
      {"type": "Daruvex.Anim.AnimatorProxy", "fields": {"animator": "."}},
      {"type": "Daruvex.Effect.TrailMgr", "fields": {"_animProxy": ".", "_interpolationMode": )") + mode + R"(,
        "_trailConfigList": [{"trail": ")" + kTipPath + R"(", "clip": "Throw", "sampleLife": 0.1, "trailWidth": 0.5,
          "clipNormalizedTimes": [{"startNormalizedTime": 0.36, "stopNormalizedTime": 0.5}],
          "mat": {"name": "Ribbon", "shader": "Unlit", "twoSided": true, "color": {"r": 1, "g": 0.2, "b": 1, "a": 0.8}}}]}}],
    "overrides": [{"path": "Hips/Spine/Chest/RightUpperArm/RightLowerArm/RightHand",
      "children": [{"name": "Sword", "transform": {"position": {"x": 0, "y": -0.1, "z": 0}},
        "children": [{"name": "Blade", "transform": {"position": {"x": 0, "y": -0.4, "z": 0},
                                                     "scale": {"x": 0.03, "y": 0.8, "z": 0.06}},
                      "components": [{"type": "MeshFilter", "fields": {"mesh": "Cube"}}, {"type": "MeshRenderer"}]},
                     {"name": "Tip", "transform": {"position": {"x": 0, "y": -0.8, "z": 0},
                                                   "rotation": {"x": 90, "y": 0, "z": 0}}}]}]}]}})";
}

}  // namespace Daruvex::Effect::test
