#pragma once
// The animator: runs an animator controller's state machine on a scene object: parameters, states
// and their normalized times, transitions, layer weights and the state behaviours; and poses the
// character's bones from the bone clips its states play.
//
// Timing (the animation step of every frame, scaled time x Speed()):
// - A state advances by delta x speed x speed parameter / length per step. Looping states' normalized
//   time keeps growing past 1 (its integer part counts the completed loops); non-looping states stop
//   at 1 (and at 0 when played backwards), so an exit time above 1 acts as 1 for them.
// - Exit times: a non-looping state meets its exit time from the step its normalized time reaches
//   it on; a looping one in the step its time passes it (exit times below 1 once per loop).
// - Each layer checks its any-state transitions first, then the current state's, in order; the first
//   whose conditions hold fires and consumes the triggers its conditions name: they reset at the end
//   of the step, so every layer sees a trigger in the step it was used in. Triggers no transition
//   used stay set. A layer in a transition checks none until it ends.
// - The destination of a transition is entered when the transition begins, so that its behaviours
//   see its normalized time from the start; during the blend both states have their updates, and
//   the old state's OnExit runs when it ends (see StateBehaviour.h). Zero-length transitions end
//   in the step they fire in: the old state's OnExit, then the new one's OnEnter.
// - Play and CrossFade take effect at the layer's next step; a request replaces a transition in
//   progress (its destination is left: OnExit).
// - A disabled animator holds still and carries on where it was when enabled again.
//
// Posing (at the end of every step, after the move hooks; timing and hooks are the same with or
// without clips):
// - A state's clip is sampled at the state's normalized time: the fraction of its cycle (looping)
//   or of its one run (clamped to 0..1) times the clip's length.
// - Layers mix from the first up. Each replaces the pose beneath on the bones its clips move and
//   its bone mask allows, by its weight (the first layer starts at 1). In a transition the layer
//   plays a cross-fade from its state's clip to the next state's by the transition's progress.
// - Bones are those of the bone map; their local poses when the map is read (at creation) are the
//   rest pose, which a bone that no clip moves this step returns to. Bones that no clip of the
//   controller ever moves are left alone, and so are the positions that no clip ever keys.
#include <array>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/HumanBone.h"
#include "engine/animation/HumanPose.h"
#include "engine/animation/PoseMixer.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/animation/StateInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Transform;

// One entry of a character's bone map: a bone name ("Hips", "Head", see HumanBone.h) and the
// transform in the character's tree that plays it.
struct BoneMapEntry : Reflected {
  std::string bone;
  Ref<Transform> transform;
  void VisitFields(FieldVisitor& v) override;
};

// A clip that the controller's states name, with its length.
struct AnimatorClip {
  std::string name;
  float length = 0.0f;
};

class Animator : public CopyableComponent<Animator> {
 public:
  static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

  Animator() = default;
  Animator(const Animator& other);
  ~Animator() override;

  // Designer fields.
  std::string controllerPath;  // resource path of a controller document, loaded at creation
  std::vector<BoneMapEntry> boneMap;

  void VisitFields(FieldVisitor& v) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  // ---- Controller ---------------------------------------------------------------------------
  // Makes this animator's behaviour instances and starts every layer in its default state (entered
  // at the next step); the bones the old controller posed go back to their rest pose. Null clears.
  // Set during the animation step, it takes effect after the step.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const std::shared_ptr<const AnimatorController>& Controller() const { return controller_; }
  // Clips the states name, first occurrence of each name, in layer and state order.
  const std::vector<AnimatorClip>& Clips() const { return clips_; }

  // ---- Parameters (by name or by AnimatorHash of the name) ----------------------------------
  // An unknown name or a kind mismatch is logged once per parameter and ignored (reads give 0).
  void SetFloat(std::string_view name, float value);
  void SetFloat(int hash, float value);
  float GetFloat(std::string_view name) const;
  float GetFloat(int hash) const;
  void SetInteger(std::string_view name, int value);
  void SetInteger(int hash, int value);
  int GetInteger(std::string_view name) const;
  int GetInteger(int hash) const;
  void SetBool(std::string_view name, bool value);
  void SetBool(int hash, bool value);
  // Also tells whether a trigger is set.
  bool GetBool(std::string_view name) const;
  bool GetBool(int hash) const;
  void SetTrigger(std::string_view name);
  void SetTrigger(int hash);
  void ResetTrigger(std::string_view name);
  void ResetTrigger(int hash);
  bool HasParameter(int hash) const { return FindParameter(hash) >= 0; }
  int ParameterCount() const { return static_cast<int>(params_.size()); }

  // ---- Layers -------------------------------------------------------------------------------
  int LayerCount() const { return static_cast<int>(layers_.size()); }
  // Empty for an index out of range.
  std::string_view GetLayerName(int layer) const;
  // -1 when no layer has the name.
  int GetLayerIndex(std::string_view name) const;
  // 0 for an index out of range.
  float GetLayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);

  // ---- States -------------------------------------------------------------------------------
  // All zero for a layer out of range.
  StateInfo GetCurrentStateInfo(int layer) const;
  // The destination of the layer's transition; all zero when it is in none.
  StateInfo GetNextStateInfo(int layer) const;
  bool IsInTransition(int layer) const;
  TransitionInfo GetTransitionInfo(int layer) const;
  // By name hash or "Layer.State" hash.
  bool HasState(int layer, int stateHash) const;

  // Plays a state at once (no blend) from `normalizedTime`; kKeepTime plays it from its cycle
  // offset, or leaves it running when it is already the layer's state. Layer -1 picks the first
  // layer that has the state. Unknown states are logged and ignored.
  void Play(std::string_view stateName, int layer = -1, float normalizedTime = kKeepTime);
  void Play(int stateHash, int layer = -1, float normalizedTime = kKeepTime);
  // A transition from code to the state, its duration a fraction of the current state's length
  // (CrossFade) or in seconds (CrossFadeInFixedTime); the destination starts at
  // `normalizedTimeOffset` (0 for kKeepTime).
  void CrossFade(std::string_view stateName, float normalizedDuration, int layer = -1,
                 float normalizedTimeOffset = kKeepTime);
  void CrossFade(int stateHash, float normalizedDuration, int layer = -1, float normalizedTimeOffset = kKeepTime);
  void CrossFadeInFixedTime(std::string_view stateName, float seconds, int layer = -1,
                            float normalizedTimeOffset = kKeepTime);
  void CrossFadeInFixedTime(int stateHash, float seconds, int layer = -1, float normalizedTimeOffset = kKeepTime);

  // Every layer back to its default state from its start (the state it leaves gets OnExit; the
  // default is entered at the next step). Parameters and layer weights keep their values. Called
  // from a state behaviour, it takes effect after the step.
  void Rebind();

  // Multiplies every state's speed; negative plays backwards.
  float Speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }

  // ---- Humanoid bones ---------------------------------------------------------------------
  // The transform the bone map gives the bone; null when absent or destroyed.
  Transform* GetBoneTransform(HumanBone bone) const;
  // Reads `boneMap` again (done at creation); unknown bone names are logged. A bone newly mapped
  // to a transform takes that transform's local pose as its rest pose; a copied animator keeps the
  // rest pose of the one it copies.
  void RefreshBones();
  // The local pose a bone returns to when no clip moves it.
  const BonePose& RestPose(HumanBone bone) const;

  // One animation step of `deltaTime` seconds (the animation system calls it every frame).
  void Step(float deltaTime);

 private:
  enum class Hook : int { ENTER = 0, UPDATE = 1, EXIT = 2, MOVE = 3 };
  enum class RequestKind : int { NONE = 0, PLAY = 1, CROSS_FADE = 2 };

  struct Condition {
    ConditionMode mode = ConditionMode::IF;
    int param = -1;
    float threshold = 0.0f;
  };
  struct Transition {
    const AnimatorTransition* desc = nullptr;
    int destination = -1;
    std::vector<Condition> conditions;
  };
  struct State {
    const AnimatorState* desc = nullptr;
    int nameHash = 0;
    int fullPathHash = 0;
    int tagHash = 0;
    float length = 1.0f;
    int speedParam = -1;
    std::vector<Transition> transitions;
    int behaviourBegin = 0;
    int behaviourEnd = 0;
    const BoneClip* clip = nullptr;  // owned by the controller
  };
  struct Request {
    RequestKind kind = RequestKind::NONE;
    int state = -1;
    float time = kKeepTime;
    float duration = 0.0f;
    bool fixedDuration = true;
  };
  struct Layer {
    const AnimatorLayer* desc = nullptr;
    int nameHash = 0;
    int defaultState = -1;
    std::vector<State> states;
    std::vector<Transition> anyState;
    BoneSet mask = kAllBones;
    float weight = 0.0f;
    int current = -1;
    float time = 0.0f;
    bool entered = false;
    int next = -1;
    float nextTime = 0.0f;
    bool nextEnteredNow = false;  // the transition began this step; its destination is entered after the source's step
    bool sourceLeft = false;      // a transition to the same state: the old visit has ended
    float elapsed = 0.0f;
    float durationSeconds = 0.0f;
    TransitionInfo transition;
    Request pending;
  };
  struct Param {
    int hash = 0;
    AnimatorParameterKind kind = AnimatorParameterKind::FLOAT;
    float f = 0.0f;
    int i = 0;
    bool b = false;
    bool consumed = false;  // a trigger a transition used this step: reset when the step ends
  };

  void Build();
  void ResetLayers(bool runExitHooks);
  void RunDeferred();
  int FindParameter(int hash) const;
  // The parameter of that kind (trigger counts as bool for reads); -1 after logging the problem.
  int CheckParameter(int hash, std::string_view name, AnimatorParameterKind kind, bool read) const;
  void ReportOnce(int hash, const std::string& message) const;
  int FindState(int layer, int stateHash) const;
  // Resolves layer -1; logs and returns false when the state is not found.
  bool ResolveState(int stateHash, std::string_view name, int& layer, int& state) const;
  void Request_(int stateHash, std::string_view name, int layer, Request request);

  void StepLayer(int layer, float delta);
  void ApplyRequest(int layer, const Request& r, bool& enteredNow);
  float Advance(const State& s, float time, float delta) const;
  bool ConditionsHold(const Transition& t) const;
  bool ExitTimeReached(const Transition& t, const State& source, float prev, float now) const;
  const Transition* FindTransition(const Layer& l, float prev, float now, bool& anyState) const;
  void Fire(int layer, const Transition& t, bool anyState, bool& enteredNow);
  void CompleteTransition(int layer);
  // Runs the destination's entry (after ending the source's visit when they are one state).
  void EnterNext(int layer);
  // Drops the layer's transition; its destination, when entered, is left.
  void LeaveTransition(int layer);
  void RunHooks(Hook hook, int layer, int state, float time);
  StateInfo MakeInfo(const Layer& l, int state, float time) const;
  float SpeedMultiplier(const State& s) const;
  void PoseBones();
  BoneSet TopPosedBones();

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<Layer> layers_;
  std::vector<Param> params_;
  std::vector<std::unique_ptr<StateBehaviour>> behaviours_;
  std::vector<AnimatorClip> clips_;
  std::array<Ref<Transform>, kHumanBoneCount> bones_{};
  HumanPose rest_{};
  BoneSet restKnown_ = 0;
  BoneSet posed_ = 0;       // the bones some clip of the controller moves
  BoneSet positioned_ = 0;  // those of them whose position some clip keys
  BoneSet topPosed_ = 0;    // the posed bones with no posed bone above them
  bool topPosedStale_ = true;
  PoseMixer mixer_;
  mutable std::vector<int> reported_;
  float speed_ = 1.0f;
  // While hooks may run (the step, a rebind), controller changes and rebinds wait for the end.
  bool busy_ = false;
  bool rebindLater_ = false;
  bool controllerLater_ = false;
  std::shared_ptr<const AnimatorController> laterController_;
};

}  // namespace engine
