#pragma once
// The clip player: plays motion clips by name with weights, layers, wrap modes, mixing
// transforms, cross-fades and queued cross-fades; the clips' curves move the transforms of the
// player's object and its named children. Steps in the frame's animation stage.
//
// Blending: higher layers take their share of the weight first and lower ones get what remains;
// states of one layer share by their weights (scaled down when they sum past 1). Whatever weight
// is left keeps the transform's own value. Children are looked up by their paths when clips or
// mixing transforms change (and before the first step); a missing child is logged.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/ClipState.h"
#include "engine/animation/MotionClip.h"
#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

// Which states Play and the cross-fades stop: those of the target's layer, or all.
enum class ClipPlayMode : int { STOP_SAME_LAYER = 0, STOP_ALL = 4 };
// A queued clip starts once every other state has stopped, or at once (as a copy, so that a clip
// can be queued over itself).
enum class ClipQueueMode : int { COMPLETE_OTHERS = 0, PLAY_NOW = 2 };

class ClipPlayer : public CopyableComponent<ClipPlayer> {
 public:
  ClipPlayer() = default;
  // Copies the clips and the states' settings; play state and mixing transforms are not copied.
  ClipPlayer(const ClipPlayer& other);
  ~ClipPlayer() override;

  // Designer fields.
  std::vector<MotionClip> clips;  // made into states at creation
  std::string clip;               // the default clip's name
  bool playAutomatically = true;  // play `clip` before the first frame
  ClipWrapMode wrapMode = ClipWrapMode::DEFAULT;

  void VisitFields(FieldVisitor& v) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFirstFrame() override;

  // Adds a state for the clip under its own name or `newName`; a state of that name gets the new
  // clip and starts over from the clip's layer and wrap mode. Null (logged) for a null clip.
  ClipState* AddClip(std::shared_ptr<const MotionClip> clip);
  ClipState* AddClip(std::shared_ptr<const MotionClip> clip, std::string newName);
  void RemoveClip(std::string_view name);
  int ClipCount() const;
  // Null when absent.
  ClipState* GetState(std::string_view name);
  const ClipState* GetState(std::string_view name) const;
  std::shared_ptr<const MotionClip> GetClip(std::string_view name) const;

  // Plays the state at full weight at once and stops the others per `mode`; a state that already
  // plays is not rewound. Without a name, the default clip. False when there is no such state.
  bool Play(ClipPlayMode mode = ClipPlayMode::STOP_SAME_LAYER);
  bool Play(std::string_view name, ClipPlayMode mode = ClipPlayMode::STOP_SAME_LAYER);
  // Fades the state in over `fadeLength` seconds and the others per `mode` out (they stop at 0).
  void CrossFade(std::string_view name, float fadeLength = 0.3f, ClipPlayMode mode = ClipPlayMode::STOP_SAME_LAYER);
  // Fades the state's weight towards `targetWeight` without touching the others.
  void Blend(std::string_view name, float targetWeight = 1.0f, float fadeLength = 0.3f);
  // A copy of the state that cross-fades in after the others complete, or at once. Null when there
  // is no such state. The copy is reused once it has stopped.
  ClipState* CrossFadeQueued(std::string_view name, float fadeLength = 0.3f,
                             ClipQueueMode queue = ClipQueueMode::COMPLETE_OTHERS,
                             ClipPlayMode mode = ClipPlayMode::STOP_SAME_LAYER);
  ClipState* PlayQueued(std::string_view name, ClipQueueMode queue = ClipQueueMode::COMPLETE_OTHERS,
                        ClipPlayMode mode = ClipPlayMode::STOP_SAME_LAYER);
  // Stops and rewinds every state, or the named one (and its queued copies).
  void Stop();
  void Stop(std::string_view name);

  bool IsPlaying() const;
  // The named state or one of its queued copies plays.
  bool IsPlaying(std::string_view name) const;
  // Applies the playing states' curves at their current times, without advancing them.
  void Sample();

  // One step of `deltaTime` seconds (the animation system calls it every frame).
  void Step(float deltaTime);

 private:
  friend class ClipState;

  struct Binding {
    Ref<Transform> transform;
    ClipCurveTarget target = ClipCurveTarget::LOCAL_POSITION;
    Vector3 sum{0.0f};
    Quaternion rotationSum{0.0f, 0.0f, 0.0f, 0.0f};
    float remaining = 1.0f;
    float layerWeight = 0.0f;
  };
  struct StateCurve {
    int state = 0;
    int binding = 0;
    const ClipCurve* curve = nullptr;
  };

  int IndexOf(std::string_view name) const;
  ClipState* Find(std::string_view name);
  void StopState(ClipState& s);
  void StartFade(ClipState& s, float target, float fadeLength, bool stopWhenFaded);
  void FadeOthers(const ClipState& keep, ClipPlayMode mode, float fadeLength);
  ClipState& MakeQueuedCopy(int original);
  void StartQueued(ClipState& s, float fadeLength, ClipPlayMode mode);
  ClipWrapMode EffectiveWrap(const ClipState& s) const;
  float LocalTime(const ClipState& s) const;
  void MarkDirty() { bindingsDirty_ = true; }
  void RebuildBindings();
  void Apply();

  struct QueueEntry {
    ClipState* state = nullptr;
    float fadeLength = 0.0f;
    ClipPlayMode mode = ClipPlayMode::STOP_SAME_LAYER;
  };

  std::vector<std::unique_ptr<ClipState>> states_;
  std::vector<QueueEntry> queue_;
  std::vector<Binding> bindings_;
  std::vector<StateCurve> curves_;  // grouped by state, in state order
  std::vector<std::pair<int, int>> stateCurves_;  // per state: its range in curves_
  std::vector<int> order_;          // state indices, highest layer first
  bool bindingsDirty_ = true;
};

}  // namespace engine
