/*
 * Plays the layered state machines of a controller and poses bones from the clips of their states.
 * Build turns the controller into flat arrays in which names have become hashes and indices. Step
 * then moves each layer, calls the behaviour hooks, clears used triggers and writes the mixed
 * pose. Play and CrossFade only store a request on a layer, which the next step applies. While
 * busy_ is set, a new controller or a rebind waits for RunDeferred, because hooks run from inside
 * loops over those arrays.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/AnimatorHash.h"
#include "engine/animation/BoneClip.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

void BoneMapEntry::VisitFields(FieldVisitor& v) {
  VisitField(v, "bone", bone);
  VisitField(v, "transform", transform);
}

// Layers, playback times and behaviours are not copied: Build makes new ones from the shared
// controller, so the copy starts in its default states. OnCreate binds its bones from boneMap.
Animator::Animator(const Animator& other)
    : CopyableComponent<Animator>(other),
      controllerPath(other.controllerPath),
      boneMap(other.boneMap),
      controller_(other.controller_),
      rest_(other.rest_),
      restKnown_(other.restKnown_),
      speed_(other.speed_) {
  Build();
}

// Destroying the behaviours' unique_ptrs needs the complete StateBehaviour type, which is included
// here.
Animator::~Animator() = default;

void Animator::VisitFields(FieldVisitor& v) {
  VisitField(v, "controllerPath", controllerPath);
  VisitField(v, "boneMap", boneMap);
}

void Animator::OnCreate() {
  RefreshBones();
  // A controller that was copied or set from code before this point wins over controllerPath.
  if (controller_ == nullptr && !controllerPath.empty()) {
    SetController(AnimationSystem::Of(GetWorld()).LoadController(controllerPath));
  }
}

void Animator::OnEnable() { AnimationSystem::Of(GetWorld()).Add(*this); }

void Animator::OnDisable() {
  // Asks with GetSystem instead of Of, so that disabling does not add a system just to leave it.
  if (auto* s = GetWorld().GetSystem<AnimationSystem>()) s->Remove(*this);
}

// ---- Controller ------------------------------------------------------------------------------

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  // A swap during a step would free the layers and behaviours that the step is still walking. If
  // several are asked for, the last one counts. The separate flag is needed because null is a
  // valid request: it clears the animator.
  if (busy_) {
    laterController_ = std::move(controller);
    controllerLater_ = true;
    return;
  }
  controller_ = std::move(controller);
  Build();
}

namespace {
// The tests that make sense for each kind of parameter.
bool ConditionFits(ConditionMode mode, AnimatorParameterKind kind) {
  switch (kind) {
    case AnimatorParameterKind::FLOAT: return mode == ConditionMode::GREATER || mode == ConditionMode::LESS;
    case AnimatorParameterKind::INT:
      return mode == ConditionMode::GREATER || mode == ConditionMode::LESS || mode == ConditionMode::EQUALS ||
             mode == ConditionMode::NOT_EQUAL;
    case AnimatorParameterKind::BOOL: return mode == ConditionMode::IF || mode == ConditionMode::IF_NOT;
    case AnimatorParameterKind::TRIGGER: return mode == ConditionMode::IF;
  }
  return false;
}
}  // namespace

// Rebuilds all runtime data from controller_. Broken entries are reported and dropped one at a
// time, so the rest still plays. Parameters come first because conditions and speed parameters are
// resolved to indices into params_; a layer's states come before its transitions for the same
// reason. The desc and clip pointers lead into the controller, which controller_ keeps alive.
void Animator::Build() {
  layers_.clear();
  params_.clear();
  behaviours_.clear();
  clips_.clear();
  // Names missing from the old controller may be reported again for the new one.
  reported_.clear();
  // The old controller's pose goes; the new one poses from the rest pose.
  for (BoneSet bones = posed_; bones != 0; bones &= bones - 1) {
    // bones & (bones - 1) drops the lowest set bit, so each pass takes one bone: 0b10100 gives
    // index 2, then 4.
    const int b = std::countr_zero(bones);
    if (Transform* t = bones_[b].Get()) {
      // Positions were written only for bones some clip keys, so only those are put back.
      if ((positioned_ & (BoneSet{1} << b)) != 0) t->SetLocalPosition(rest_[b].position);
      t->SetLocalRotation(rest_[b].rotation);
    }
  }
  posed_ = 0;
  positioned_ = 0;
  topPosedStale_ = true;
  if (!controller_) return;
  const AnimatorController& c = *controller_;
  const std::string ctx = c.name.empty() ? std::string("animator controller") : "animator controller '" + c.name + "'";

  for (const AnimatorParameter& p : c.parameters) {
    Param r;
    r.hash = AnimatorHash(p.name);
    r.kind = p.kind;
    r.f = p.defaultFloat;
    r.i = p.defaultInt;
    r.b = p.defaultBool;
    if (FindParameter(r.hash) >= 0) {
      Log::Error(fmt::format("{}: parameter '{}' is declared twice; the first is kept", ctx, p.name), this);
      continue;
    }
    params_.push_back(r);
  }

  // Resolves one transition to indices, or reports why it cannot and gives nothing. It runs once
  // all states of the layer are in place, so a transition may lead to a state declared later.
  auto resolve = [&](const AnimatorTransition& t, const AnimatorLayer& layerDesc, const Layer& layer,
                     std::string_view from) -> std::optional<Transition> {
    Transition r;
    r.desc = &t;
    const int destHash = AnimatorHash(t.destination);
    for (std::size_t s = 0; s < layer.states.size(); ++s) {
      // No break is needed: duplicate states have been dropped, so at most one matches.
      if (layer.states[s].nameHash == destHash) r.destination = static_cast<int>(s);
    }
    if (r.destination < 0) {
      Log::Error(fmt::format("{}: layer '{}': transition from {} to unknown state '{}' is dropped", ctx,
                             layerDesc.name, from, t.destination), this);
      return std::nullopt;
    }
    for (const TransitionCondition& cond : t.conditions) {
      Condition rc;
      rc.mode = cond.mode;
      rc.threshold = cond.threshold;
      // Checked just below and stored as an index, which lets ConditionsHold use params_ without
      // testing it again.
      rc.param = FindParameter(AnimatorHash(cond.parameter));
      if (rc.param < 0) {
        Log::Error(fmt::format("{}: layer '{}': transition from {} to '{}' tests unknown parameter '{}'; it is dropped",
                               ctx, layerDesc.name, from, t.destination, cond.parameter), this);
        return std::nullopt;
      }
      if (!ConditionFits(rc.mode, params_[rc.param].kind)) {
        Log::Error(fmt::format("{}: layer '{}': transition from {} to '{}' tests {} parameter '{}' with {}; it is dropped",
                               ctx, layerDesc.name, from, t.destination, ToString(params_[rc.param].kind),
                               cond.parameter, ToString(cond.mode)), this);
        return std::nullopt;
      }
      r.conditions.push_back(rc);
    }
    // Such a transition would fire in every step: an empty condition list holds, and without an
    // exit time there is nothing to wait for.
    if (r.conditions.empty() && !t.hasExitTime) {
      Log::Error(fmt::format("{}: layer '{}': transition from {} to '{}' has neither conditions nor an exit time; "
                             "it is dropped", ctx, layerDesc.name, from, t.destination), this);
      return std::nullopt;
    }
    return r;
  };

  // Sized once before the loop, so the reference `l` stays valid while its layer is filled.
  layers_.resize(c.layers.size());
  for (std::size_t li = 0; li < c.layers.size(); ++li) {
    const AnimatorLayer& ld = c.layers[li];
    Layer& l = layers_[li];
    l.desc = &ld;
    l.nameHash = AnimatorHash(ld.name);
    // The first layer starts at full weight whatever its defaultWeight says; SetLayerWeight can
    // still change it later.
    l.weight = li == 0 ? 1.0f : ld.defaultWeight;
    // An empty list leaves the mask at its initial value; a given list starts from no bones and
    // adds each one.
    if (!ld.boneMask.empty()) {
      l.mask = 0;
      for (HumanBone bone : ld.boneMask) l.mask |= BoneBit(bone);
    }
    for (const AnimatorState& sd : ld.states) {
      State s;
      s.desc = &sd;
      s.nameHash = AnimatorHash(sd.name);
      // FindState accepts either hash, so "Run" and "Base.Run" both lead to the state Run of layer
      // Base.
      s.fullPathHash = AnimatorHash(ld.name + "." + sd.name);
      s.tagHash = AnimatorHash(sd.tag);
      // Advance divides by this length, so zero or less is replaced by one second.
      s.length = sd.clipLength > 0.0f ? sd.clipLength : 1.0f;
      if (!sd.speedParameter.empty()) {
        s.speedParam = FindParameter(AnimatorHash(sd.speedParameter));
        if (s.speedParam < 0 || params_[s.speedParam].kind != AnimatorParameterKind::FLOAT) {
          Log::Error(fmt::format("{}: state '{}': speed parameter '{}' is not a float parameter; ignored", ctx,
                                 sd.name, sd.speedParameter), this);
          // With -1 SpeedMultiplier returns 1, so the state plays at its own speed.
          s.speedParam = -1;
        }
      }
      for (const State& other : l.states) {
        if (other.nameHash == s.nameHash) {
          Log::Error(fmt::format("{}: layer '{}': state '{}' is declared twice; the first is kept", ctx, ld.name,
                                 sd.name), this);
          // Zero marks the duplicate for the check after this loop, which leaves it out.
          s.nameHash = 0;
        }
      }
      if (s.nameHash == 0) continue;
      // The state's behaviours are the range from behaviourBegin up to, not including,
      // behaviourEnd in the shared array. One that cannot be made leaves no gap: starting at 4,
      // three entries of which the second fails give 4 to 6.
      s.behaviourBegin = static_cast<int>(behaviours_.size());
      for (const StateBehaviourSpec& entry : sd.behaviours) {
        std::unique_ptr<StateBehaviour> b = entry.create ? entry.create() : nullptr;
        if (b == nullptr) {
          Log::Error(fmt::format("{}: state '{}': behaviour '{}' could not be made", ctx, sd.name, entry.className),
                     this);
          continue;
        }
        behaviours_.push_back(std::move(b));
      }
      s.behaviourEnd = static_cast<int>(behaviours_.size());
      s.clip = sd.motion.get();
      if (s.clip != nullptr) {
        // Collects, over all layers, the bones that some clip drives and the layer's mask lets
        // through. PoseBones writes all of them in each step, even those the playing state's clip
        // does not key.
        posed_ |= s.clip->AnimatedBones() & l.mask;
        topPosedStale_ = true;
        positioned_ |= s.clip->PositionedBones() & l.mask;
      }
      l.states.push_back(std::move(s));
      if (!sd.clipName.empty()) {
        // Each clip name is listed once, with the length given by the first state that uses it.
        const bool known = std::any_of(clips_.begin(), clips_.end(),
                                       [&](const AnimatorClip& k) { return k.name == sd.clipName; });
        if (!known) clips_.push_back(AnimatorClip{sd.clipName, sd.clipLength});
      }
    }
    for (State& s : l.states) {
      for (const AnimatorTransition& t : s.desc->transitions) {
        if (auto r = resolve(t, ld, l, "'" + s.desc->name + "'")) s.transitions.push_back(std::move(*r));
      }
    }
    for (const AnimatorTransition& t : ld.anyStateTransitions) {
      if (auto r = resolve(t, ld, l, "any state")) l.anyState.push_back(std::move(*r));
    }
    if (!l.states.empty()) {
      // The first state that was kept is the fallback. A layer left without states gets no default
      // here.
      l.defaultState = 0;
      if (!ld.defaultState.empty()) {
        const int want = AnimatorHash(ld.defaultState);
        int found = -1;
        for (std::size_t s = 0; s < l.states.size(); ++s) {
          if (l.states[s].nameHash == want) found = static_cast<int>(s);
        }
        if (found < 0) {
          Log::Error(fmt::format("{}: layer '{}': unknown default state '{}'; the first state is used", ctx, ld.name,
                                 ld.defaultState), this);
        } else {
          l.defaultState = found;
        }
      }
    }
  }
  // No exit hooks run: the old behaviours are already destroyed and the new states have not been
  // entered.
  ResetLayers(false);
}

// Puts each layer on its default state without entering it; the next step sees `entered` unset and
// runs the ENTER hooks. With runExitHooks, a state that was entered gets its EXIT first, then the
// destination of a blend if that had been entered too.
void Animator::ResetLayers(bool runExitHooks) {
  for (std::size_t li = 0; li < layers_.size(); ++li) {
    Layer& l = layers_[li];
    if (runExitHooks && l.entered && l.current >= 0) {
      l.entered = false;
      // Makes a Rebind or SetController from an exit hook wait, since it would change layers_
      // under this loop.
      busy_ = true;
      // With sourceLeft set the current state has had its EXIT already, so a second one is held
      // back.
      if (!l.sourceLeft) RunHooks(Hook::EXIT, static_cast<int>(li), l.current, l.time);
      LeaveTransition(static_cast<int>(li));
      busy_ = false;
    }
    l.sourceLeft = false;
    l.nextEnteredNow = false;
    l.current = l.defaultState;
    l.time = l.current >= 0 ? l.states[l.current].desc->cycleOffset : 0.0f;
    l.entered = false;
    l.next = -1;
    // Drops a Play or CrossFade that was not applied yet, including one made by the exit hooks
    // above.
    l.pending = Request{};
  }
}

void Animator::Rebind() {
  if (busy_) {
    // One flag is enough, as several rebinds in a step come to the same reset.
    rebindLater_ = true;
    return;
  }
  ResetLayers(true);
  RunDeferred();
}

void Animator::RunDeferred() {
  // Each pass may run exit hooks that ask for more; the flags are cleared before acting.
  while (controllerLater_ || rebindLater_) {
    if (controllerLater_) {
      controllerLater_ = false;
      // A new controller starts in its default states anyway, so a rebind asked for in the same
      // step is covered by Build.
      rebindLater_ = false;
      controller_ = std::move(laterController_);
      Build();
    } else {
      rebindLater_ = false;
      ResetLayers(true);
    }
  }
}

// ---- Parameters ------------------------------------------------------------------------------

int Animator::FindParameter(int hash) const {
  for (std::size_t i = 0; i < params_.size(); ++i) {
    if (params_[i].hash == hash) return static_cast<int>(i);
  }
  return -1;
}

// Keeps one message per hash, so a wrong name used on every frame does not fill the log. Build
// empties the list.
void Animator::ReportOnce(int hash, const std::string& message) const {
  if (std::find(reported_.begin(), reported_.end(), hash) != reported_.end()) return;
  reported_.push_back(hash);
  Log::Error(message, this);
}

namespace {
// Names a parameter or state in messages: by name when the caller gave one.
std::string Label(int hash, std::string_view name) {
  return name.empty() ? fmt::format("with hash {}", hash) : fmt::format("'{}'", name);
}
}  // namespace

// Gives the index of a parameter of the wanted kind, or -1 after reporting; setters then do
// nothing and getters return 0 or false. `read` loosens the kind check in one case: GetBool may
// look at a trigger, while SetBool may not write one.
int Animator::CheckParameter(int hash, std::string_view name, AnimatorParameterKind kind, bool read) const {
  const int i = FindParameter(hash);
  if (i < 0) {
    ReportOnce(hash, fmt::format("Animator on '{}': no parameter {}", Name(), Label(hash, name)));
    return -1;
  }
  const AnimatorParameterKind have = params_[i].kind;
  const bool ok = have == kind || (read && kind == AnimatorParameterKind::BOOL && have == AnimatorParameterKind::TRIGGER);
  if (!ok) {
    ReportOnce(hash, fmt::format("Animator on '{}': parameter {} is {}, not {}", Name(), Label(hash, name),
                                 ToString(have), ToString(kind)));
    return -1;
  }
  return i;
}

// The lookup goes by hash alone; the name is passed along so that a message can show it. The
// overloads taking a hash have only the number to report.
void Animator::SetFloat(std::string_view name, float value) {
  if (int i = CheckParameter(AnimatorHash(name), name, AnimatorParameterKind::FLOAT, false); i >= 0) params_[i].f = value;
}
void Animator::SetFloat(int hash, float value) {
  if (int i = CheckParameter(hash, {}, AnimatorParameterKind::FLOAT, false); i >= 0) params_[i].f = value;
}
float Animator::GetFloat(std::string_view name) const {
  const int i = CheckParameter(AnimatorHash(name), name, AnimatorParameterKind::FLOAT, true);
  return i >= 0 ? params_[i].f : 0.0f;
}
float Animator::GetFloat(int hash) const {
  const int i = CheckParameter(hash, {}, AnimatorParameterKind::FLOAT, true);
  return i >= 0 ? params_[i].f : 0.0f;
}
void Animator::SetInteger(std::string_view name, int value) {
  if (int i = CheckParameter(AnimatorHash(name), name, AnimatorParameterKind::INT, false); i >= 0) params_[i].i = value;
}
void Animator::SetInteger(int hash, int value) {
  if (int i = CheckParameter(hash, {}, AnimatorParameterKind::INT, false); i >= 0) params_[i].i = value;
}
int Animator::GetInteger(std::string_view name) const {
  const int i = CheckParameter(AnimatorHash(name), name, AnimatorParameterKind::INT, true);
  return i >= 0 ? params_[i].i : 0;
}
int Animator::GetInteger(int hash) const {
  const int i = CheckParameter(hash, {}, AnimatorParameterKind::INT, true);
  return i >= 0 ? params_[i].i : 0;
}
void Animator::SetBool(std::string_view name, bool value) {
  if (int i = CheckParameter(AnimatorHash(name), name, AnimatorParameterKind::BOOL, false); i >= 0) params_[i].b = value;
}
void Animator::SetBool(int hash, bool value) {
  if (int i = CheckParameter(hash, {}, AnimatorParameterKind::BOOL, false); i >= 0) params_[i].b = value;
}
bool Animator::GetBool(std::string_view name) const {
  const int i = CheckParameter(AnimatorHash(name), name, AnimatorParameterKind::BOOL, true);
  // For a trigger this is true from SetTrigger until the end of the step in which a transition
  // uses it, unless it is reset before.
  return i >= 0 && params_[i].b;
}
bool Animator::GetBool(int hash) const {
  const int i = CheckParameter(hash, {}, AnimatorParameterKind::BOOL, true);
  return i >= 0 && params_[i].b;
}
// Setting or resetting a trigger overrides a consumption earlier in the same step.
void Animator::SetTrigger(std::string_view name) {
  if (int i = CheckParameter(AnimatorHash(name), name, AnimatorParameterKind::TRIGGER, false); i >= 0) {
    params_[i].b = true;
    params_[i].consumed = false;
  }
}
void Animator::SetTrigger(int hash) {
  if (int i = CheckParameter(hash, {}, AnimatorParameterKind::TRIGGER, false); i >= 0) {
    params_[i].b = true;
    params_[i].consumed = false;
  }
}
void Animator::ResetTrigger(std::string_view name) {
  if (int i = CheckParameter(AnimatorHash(name), name, AnimatorParameterKind::TRIGGER, false); i >= 0) {
    params_[i].b = false;
    params_[i].consumed = false;
  }
}
void Animator::ResetTrigger(int hash) {
  if (int i = CheckParameter(hash, {}, AnimatorParameterKind::TRIGGER, false); i >= 0) {
    params_[i].b = false;
    params_[i].consumed = false;
  }
}

// ---- Layers ----------------------------------------------------------------------------------

std::string_view Animator::GetLayerName(int layer) const {
  if (layer < 0 || layer >= LayerCount()) return {};
  // The view points into the controller's own string, so it must not be kept beyond that
  // controller.
  return layers_[layer].desc->name;
}

int Animator::GetLayerIndex(std::string_view name) const {
  for (std::size_t i = 0; i < layers_.size(); ++i) {
    if (layers_[i].desc->name == name) return static_cast<int>(i);
  }
  return -1;
}

float Animator::GetLayerWeight(int layer) const {
  return layer >= 0 && layer < LayerCount() ? layers_[layer].weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (layer < 0 || layer >= LayerCount()) {
    Log::Error(fmt::format("Animator on '{}': no layer {}", Name(), layer), this);
    return;
  }
  // Stored as given, without clamping to a range.
  layers_[layer].weight = weight;
}

// ---- States ----------------------------------------------------------------------------------

float Animator::SpeedMultiplier(const State& s) const { return s.speedParam >= 0 ? params_[s.speedParam].f : 1.0f; }

// A negative state gives the default info, which is what GetNextStateInfo returns outside a blend.
// The time is passed on unwrapped: a looping state a quarter into its third cycle shows 2.25.
StateInfo Animator::MakeInfo(const Layer& l, int state, float time) const {
  StateInfo info;
  if (state < 0) return info;
  const State& s = l.states[state];
  info.nameHash = s.nameHash;
  info.fullPathHash = s.fullPathHash;
  info.tagHash = s.tagHash;
  info.normalizedTime = time;
  info.length = s.length;
  info.speed = s.desc->speed;
  info.speedMultiplier = SpeedMultiplier(s);
  info.loop = s.desc->loop;
  return info;
}

StateInfo Animator::GetCurrentStateInfo(int layer) const {
  if (layer < 0 || layer >= LayerCount()) return {};
  const Layer& l = layers_[layer];
  return MakeInfo(l, l.current, l.time);
}

StateInfo Animator::GetNextStateInfo(int layer) const {
  if (layer < 0 || layer >= LayerCount()) return {};
  const Layer& l = layers_[layer];
  return MakeInfo(l, l.next, l.nextTime);
}

bool Animator::IsInTransition(int layer) const {
  return layer >= 0 && layer < LayerCount() && layers_[layer].next >= 0;
}

TransitionInfo Animator::GetTransitionInfo(int layer) const {
  if (!IsInTransition(layer)) return {};
  const Layer& l = layers_[layer];
  // Names and durations were filled in when the blend began; only the progress is worked out on
  // request.
  TransitionInfo info = l.transition;
  info.normalizedTime = l.durationSeconds > 0.0f ? std::min(1.0f, l.elapsed / l.durationSeconds) : 1.0f;
  return info;
}

// Needs a valid layer index, which its callers check first. Either the short or the full path hash
// matches.
int Animator::FindState(int layer, int stateHash) const {
  const Layer& l = layers_[layer];
  for (std::size_t s = 0; s < l.states.size(); ++s) {
    if (l.states[s].nameHash == stateHash || l.states[s].fullPathHash == stateHash) return static_cast<int>(s);
  }
  return -1;
}

bool Animator::HasState(int layer, int stateHash) const {
  return layer >= 0 && layer < LayerCount() && FindState(layer, stateHash) >= 0;
}

// A layer of -1 searches all layers from the first and writes the one found back to `layer`.
// `state` must come in negative, because that search stops as soon as it is not.
bool Animator::ResolveState(int stateHash, std::string_view name, int& layer, int& state) const {
  if (layer >= LayerCount() || layer < -1) {
    Log::Error(fmt::format("Animator on '{}': no layer {} to play state {} on", Name(), layer, Label(stateHash, name)),
               this);
    return false;
  }
  if (layer >= 0) {
    state = FindState(layer, stateHash);
  } else {
    for (int li = 0; li < LayerCount() && state < 0; ++li) {
      state = FindState(li, stateHash);
      if (state >= 0) layer = li;
    }
  }
  if (state < 0) {
    Log::Error(fmt::format("Animator on '{}': no state {}{}", Name(), Label(stateHash, name),
                           layer >= 0 ? fmt::format(" on layer {}", layer) : std::string()), this);
    return false;
  }
  return true;
}

// Nothing changes until the layer's next step, so GetCurrentStateInfo still shows the old state
// right after Play. A second request on the same layer before then replaces the first.
void Animator::Request_(int stateHash, std::string_view name, int layer, Request request) {
  int state = -1;
  if (!ResolveState(stateHash, name, layer, state)) return;
  request.state = state;
  layers_[layer].pending = request;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  // The -1 is a placeholder for the state index, which Request_ fills in once the name is
  // resolved.
  Request_(AnimatorHash(stateName), stateName, layer, Request{RequestKind::PLAY, -1, normalizedTime, 0.0f, true});
}
void Animator::Play(int stateHash, int layer, float normalizedTime) {
  Request_(stateHash, {}, layer, Request{RequestKind::PLAY, -1, normalizedTime, 0.0f, true});
}
void Animator::CrossFade(std::string_view stateName, float normalizedDuration, int layer, float offset) {
  // The last field says how to read the duration: false for a share of the current state's length,
  // true for seconds as in CrossFadeInFixedTime.
  Request_(AnimatorHash(stateName), stateName, layer,
           Request{RequestKind::CROSS_FADE, -1, offset, normalizedDuration, false});
}
void Animator::CrossFade(int stateHash, float normalizedDuration, int layer, float offset) {
  Request_(stateHash, {}, layer, Request{RequestKind::CROSS_FADE, -1, offset, normalizedDuration, false});
}
void Animator::CrossFadeInFixedTime(std::string_view stateName, float seconds, int layer, float offset) {
  Request_(AnimatorHash(stateName), stateName, layer, Request{RequestKind::CROSS_FADE, -1, offset, seconds, true});
}
void Animator::CrossFadeInFixedTime(int stateHash, float seconds, int layer, float offset) {
  Request_(stateHash, {}, layer, Request{RequestKind::CROSS_FADE, -1, offset, seconds, true});
}

// ---- Bones -----------------------------------------------------------------------------------

void Animator::RefreshBones() {
  const std::array<Ref<Transform>, kHumanBoneCount> before = bones_;
  bones_.fill(Ref<Transform>());
  topPosedStale_ = true;
  for (const BoneMapEntry& e : boneMap) {
    const std::optional<HumanBone> bone = HumanBoneFromName(e.bone);
    if (!bone) {
      Log::Error(fmt::format("Animator on '{}': bone map names unknown bone '{}'", Name(), e.bone), this);
      continue;
    }
    // If the map names a bone twice, the later entry wins.
    bones_[static_cast<int>(*bone)] = e.transform;
  }
  for (int b = 0; b < kHumanBoneCount; ++b) {
    const Transform* t = bones_[b].Get();
    const BoneSet bit = BoneSet{1} << b;
    // A bone already known keeps its rest pose (it may stand posed now), unless it moved house.
    const bool rebound = before[b] && before[b] != bones_[b];
    // A copied animator arrives with restKnown_ set but no earlier bindings. That does not count
    // as rebound, so it keeps its source's rest poses even when the source was copied in
    // mid-animation.
    if (t == nullptr || ((restKnown_ & bit) != 0 && !rebound)) continue;
    rest_[b] = BonePose{t->LocalPosition(), t->LocalRotation()};
    restKnown_ |= bit;
  }
}

const BonePose& Animator::RestPose(HumanBone bone) const {
  // Static because a reference to it is returned.
  static const BonePose kNone{};
  const int i = static_cast<int>(bone);
  return i >= 0 && i < kHumanBoneCount ? rest_[i] : kNone;
}

Transform* Animator::GetBoneTransform(HumanBone bone) const {
  const int i = static_cast<int>(bone);
  return i >= 0 && i < kHumanBoneCount ? bones_[i].Get() : nullptr;
}

// ---- The step --------------------------------------------------------------------------------

void Animator::RunHooks(Hook hook, int layer, int state, float time) {
  const Layer& l = layers_[layer];
  const State& s = l.states[state];
  const StateInfo info = MakeInfo(l, state, time);
  for (int b = s.behaviourBegin; b < s.behaviourEnd; ++b) {
    StateBehaviour& beh = *behaviours_[b];
    switch (hook) {
      case Hook::ENTER: beh.OnEnter(*this, info, layer); break;
      case Hook::UPDATE: beh.OnUpdate(*this, info, layer); break;
      case Hook::EXIT: beh.OnExit(*this, info, layer); break;
      case Hook::MOVE: beh.OnMove(*this, info, layer); break;
    }
  }
}

// All layers step before the first MOVE hook, so those hooks see the new state of each layer. The
// pose is written after the hooks, and put-off changes run last, when nothing walks the arrays any
// more.
void Animator::Step(float deltaTime) {
  if (layers_.empty()) return;
  busy_ = true;
  const float delta = deltaTime * speed_;
  for (int li = 0; li < LayerCount(); ++li) StepLayer(li, delta);
  for (int li = 0; li < LayerCount(); ++li) {
    const Layer& l = layers_[li];
    // In a blend both states get MOVE: the source unless it has had its EXIT, the destination once
    // it has had its ENTER.
    if (l.current >= 0 && l.entered && !l.sourceLeft) RunHooks(Hook::MOVE, li, l.current, l.time);
    if (l.next >= 0 && !l.nextEnteredNow) RunHooks(Hook::MOVE, li, l.next, l.nextTime);
  }
  // Cleared only after all layers have stepped. A trigger that a hook set again after its use is
  // no longer marked consumed, so it stays up for the next step.
  for (Param& p : params_) {
    if (p.consumed) {
      p.b = false;
      p.consumed = false;
    }
  }
  PoseBones();
  busy_ = false;
  RunDeferred();
}

namespace {
// Seconds into a state's clip at the state's normalized time.
float ClipTime(const BoneClip& clip, bool loop, float normalizedTime) {
  // With a clip of 2 seconds, time 2.25 gives 0.25 * 2 = 0.5 s when looping, and the end at 2 s
  // when not. floor also brings negative looping times into range: -0.25 becomes 0.75. The state's
  // own length sets how fast normalized time runs, so one that differs from the clip's plays the
  // clip stretched or squeezed.
  const float cycle = loop ? normalizedTime - std::floor(normalizedTime) : std::clamp(normalizedTime, 0.0f, 1.0f);
  return cycle * clip.Length();
}
}  // namespace

// Hands each layer's clips, times and weight to the mixer in layer order and writes the result to
// the bones. When no clip drives a bone, the transforms are left alone.
void Animator::PoseBones() {
  if (posed_ == 0) return;
  mixer_.Begin(rest_);
  for (const Layer& l : layers_) {
    if (l.current < 0) continue;
    const State& current = l.states[l.current];
    PoseMixer::Layer in;
    // May be null: a state without a clip still takes its layer's place in the mix.
    in.clip = current.clip;
    if (in.clip != nullptr) in.time = ClipTime(*in.clip, current.desc->loop, l.time);
    if (l.next >= 0) {
      const State& next = l.states[l.next];
      in.crossFading = true;
      in.next = next.clip;
      if (in.next != nullptr) in.nextTime = ClipTime(*in.next, next.desc->loop, l.nextTime);
      // The blend's progress from 0 to 1; a blend without length counts as finished, which also
      // avoids dividing by zero.
      in.fade = l.durationSeconds > 0.0f ? l.elapsed / l.durationSeconds : 1.0f;
    }
    in.weight = l.weight;
    in.mask = l.mask;
    mixer_.AddLayer(in);
  }
  const HumanPose& pose = mixer_.Pose();
  // Every bone is written first, positions only where some clip keys them; then each topmost
  // bone marks its subtree changed once, the bones below with it.
  for (BoneSet bones = posed_; bones != 0; bones &= bones - 1) {
    const int b = std::countr_zero(bones);
    if (Transform* t = bones_[b].Get()) {
      const bool positioned = (positioned_ & (BoneSet{1} << b)) != 0;
      t->WriteLocalPose(positioned ? &pose[b].position : nullptr, pose[b].rotation);
    }
  }
  for (BoneSet bones = TopPosedBones(); bones != 0; bones &= bones - 1) {
    if (Transform* t = bones_[std::countr_zero(bones)].Get()) t->EndPoseWrites();
  }
}

// Finds the posed bones that have no posed bone anywhere above them: with hips, spine and head
// posed in one chain, only the hips remain. Walking up from each bone and comparing with all the
// others is slow, so the result is cached until Build or RefreshBones marks it stale.
BoneSet Animator::TopPosedBones() {
  if (!topPosedStale_) return topPosed_;
  topPosed_ = 0;
  for (BoneSet bones = posed_; bones != 0; bones &= bones - 1) {
    const int b = std::countr_zero(bones);
    const Transform* t = bones_[b].Get();
    if (t == nullptr) continue;
    bool below = false;
    for (const Transform* up = t->Parent(); up != nullptr && !below; up = up->Parent()) {
      for (BoneSet others = posed_; others != 0 && !below; others &= others - 1) {
        below = bones_[std::countr_zero(others)].Get() == up;
      }
    }
    if (!below) topPosed_ |= BoneSet{1} << b;
  }
  topPosedStale_ = false;
  return topPosed_;
}

// Time is counted in state lengths, not seconds: half a second at speed 2 in a state of 4 s adds
// 0.5 * 2 / 4 = 0.25. Looping time is not wrapped, because ExitTimeReached needs the whole cycles.
float Animator::Advance(const State& s, float time, float delta) const {
  time += delta * s.desc->speed * SpeedMultiplier(s) / s.length;
  if (!s.desc->loop) time = std::clamp(time, 0.0f, 1.0f);
  return time;
}

// Moves one layer by a step: a pending request first, then a first ENTER if still due, then the
// times, then the end of a blend or the start of a new one, then UPDATE hooks. A state gets no
// UPDATE in the step that enters it.
void Animator::StepLayer(int li, float delta) {
  Layer& l = layers_[li];
  if (l.current < 0) return;
  bool enteredNow = false;
  if (l.pending.kind != RequestKind::NONE) {
    const Request r = l.pending;
    // Emptied before the request is applied, so a Play made by one of the hooks it runs stays
    // pending for the next step.
    l.pending = Request{};
    ApplyRequest(li, r, enteredNow);
  }
  if (!l.entered) {
    l.entered = true;
    enteredNow = true;
    RunHooks(Hook::ENTER, li, l.current, l.time);
  }

  // The time before this step is kept because an exit time is found by the step passing over it.
  const float prev = l.time;
  l.time = Advance(l.states[l.current], l.time, delta);
  if (l.next >= 0) {
    l.nextTime = Advance(l.states[l.next], l.nextTime, delta);
    // The absolute value lets a blend finish even when a negative speed runs the states backwards.
    l.elapsed += std::fabs(delta);
    if (l.elapsed >= l.durationSeconds) {
      // The destination, entered when the transition began, has its first step as the state.
      const bool enteredThisStep = l.nextEnteredNow;
      // This clears nextEnteredNow, which is why the flag was read beforehand.
      CompleteTransition(li);
      if (!enteredThisStep) RunHooks(Hook::UPDATE, li, l.current, l.time);
      return;
    }
  } else {
    bool anyState = false;
    // Searched only outside a blend, so conditions do not interrupt one that is running; a request
    // from code can.
    if (const Transition* t = FindTransition(l, prev, l.time, anyState)) Fire(li, *t, anyState, enteredNow);
  }
  // After sourceLeft the old visit is over although the blend goes on, so it gets no more updates.
  if (!enteredNow && !l.sourceLeft) RunHooks(Hook::UPDATE, li, l.current, l.time);
  if (l.next >= 0) {
    if (l.nextEnteredNow) {
      EnterNext(li);
    } else {
      RunHooks(Hook::UPDATE, li, l.next, l.nextTime);
    }
  }
}

void Animator::EnterNext(int li) {
  Layer& l = layers_[li];
  l.nextEnteredNow = false;
  // A transition to the state it leaves starts a new visit of the same behaviours: the old one ends first.
  if (l.next == l.current && !l.sourceLeft) {
    // Records that EXIT was sent, so the MOVE and UPDATE hooks, CompleteTransition and ResetLayers
    // leave the old visit alone.
    l.sourceLeft = true;
    RunHooks(Hook::EXIT, li, l.current, l.time);
  }
  RunHooks(Hook::ENTER, li, l.next, l.nextTime);
}

// Drops the blend and leaves the current state as it is. The destination gets its EXIT only if it
// had its ENTER. `next` is cleared before the hook runs, so IsInTransition already answers false
// inside it.
void Animator::LeaveTransition(int li) {
  Layer& l = layers_[li];
  if (l.next < 0) return;
  const int dropped = l.next;
  const bool entered = !l.nextEnteredNow;
  l.next = -1;
  l.nextEnteredNow = false;
  if (entered) RunHooks(Hook::EXIT, li, dropped, l.nextTime);
}

// Carries out a Play or CrossFade at the start of a layer's step. A cross fade with a positive
// duration only sets up the blend; a zero one falls through and switches at once, as Play does.
void Animator::ApplyRequest(int li, const Request& r, bool& enteredNow) {
  Layer& l = layers_[li];
  const State& target = l.states[r.state];
  // A time that is not finite stands for none given. Play on the current state then lets it run
  // on, and other targets begin at their own offset.
  const bool keep = !std::isfinite(r.time);
  if (r.kind == RequestKind::CROSS_FADE && r.duration > 0.0f) {
    LeaveTransition(li);
    l.next = r.state;
    l.nextEnteredNow = true;
    l.nextTime = (keep ? 0.0f : r.time) + target.desc->cycleOffset;
    l.elapsed = 0.0f;
    // A share is turned into seconds here: 0.25 of a current state of 2 s blends for 0.5 s.
    l.durationSeconds = r.fixedDuration ? r.duration : r.duration * l.states[l.current].length;
    l.transition = TransitionInfo{};
    l.transition.sourceHash = l.states[l.current].nameHash;
    l.transition.destinationHash = target.nameHash;
    l.transition.duration = r.duration;
    l.transition.hasFixedDuration = r.fixedDuration;
    l.transition.fromCode = true;
    return;
  }
  if (r.kind == RequestKind::PLAY && keep && r.state == l.current && !l.sourceLeft) {
    LeaveTransition(li);  // it goes on playing, the blend away from it dropped
    return;
  }
  // Remembered and then cleared: the flag belongs to the old visit, and a state that has had its
  // EXIT must not get another below.
  const bool sourceLeft = l.sourceLeft;
  l.sourceLeft = false;
  // Skipped for a default state replaced before its first step, which was never entered. The order
  // is EXIT of the old state, EXIT of a dropped blend's destination, then ENTER of the new state.
  if (l.entered && !sourceLeft) RunHooks(Hook::EXIT, li, l.current, l.time);
  LeaveTransition(li);
  l.current = r.state;
  // A given time is used as it is, while a cross fade adds its offset to the target's cycleOffset.
  l.time = keep ? target.desc->cycleOffset : r.time;
  l.entered = true;
  enteredNow = true;
  RunHooks(Hook::ENTER, li, l.current, l.time);
}

// All conditions must hold, and an empty list does; such transitions were kept only because they
// have an exit time.
bool Animator::ConditionsHold(const Transition& t) const {
  for (const Condition& c : t.conditions) {
    const Param& p = params_[c.param];
    bool ok = false;
    switch (c.mode) {
      case ConditionMode::IF: ok = (p.kind == AnimatorParameterKind::BOOL || p.kind == AnimatorParameterKind::TRIGGER) && p.b; break;
      case ConditionMode::IF_NOT: ok = p.kind == AnimatorParameterKind::BOOL && !p.b; break;
      case ConditionMode::GREATER:
        ok = p.kind == AnimatorParameterKind::FLOAT ? p.f > c.threshold
             : p.kind == AnimatorParameterKind::INT ? static_cast<float>(p.i) > c.threshold : false;
        break;
      case ConditionMode::LESS:
        ok = p.kind == AnimatorParameterKind::FLOAT ? p.f < c.threshold
             : p.kind == AnimatorParameterKind::INT ? static_cast<float>(p.i) < c.threshold : false;
        break;
      case ConditionMode::EQUALS:
        // The threshold is a float, so it is rounded before the comparison: 2.6 matches the
        // integer 3.
        ok = p.kind == AnimatorParameterKind::INT && p.i == static_cast<int>(std::lround(c.threshold));
        break;
      case ConditionMode::NOT_EQUAL:
        ok = p.kind == AnimatorParameterKind::INT && p.i != static_cast<int>(std::lround(c.threshold));
        break;
    }
    if (!ok) return false;
  }
  return true;
}

// Asks whether the step from prev to now reaches the exit time. For looping states prev is left
// out and now included, so one exit point is not hit by two steps in a row. With exit time 0.75, a
// step from 1.7 to 1.8 compares floor(1.05) = 1 with floor(0.95) = 0 and so reaches it.
bool Animator::ExitTimeReached(const Transition& t, const State& source, float prev, float now) const {
  if (!t.desc->hasExitTime) return true;
  const float exit = t.desc->exitTime;
  // A time that does not loop stops at 1, so a later exit time is taken as 1. Once reached it
  // stays reached, and the transition can wait there for its conditions.
  if (!source.desc->loop) return now >= std::min(exit, 1.0f);
  // A looping state that stands still or runs backwards passes no exit point.
  if (now <= prev) return false;
  // An exit time of 1 or more is passed once per visit: 2.5 is reached by the step from 2.4 to 2.6
  // and by no later one while time runs forward.
  if (exit >= 1.0f) return prev < exit && exit <= now;
  // Once per loop: the step in which the time passes n + exitTime for some whole n.
  return std::floor(now - exit) > std::floor(prev - exit);
}

// Gives the first transition that may fire, any-state ones before the current state's own, each in
// document order; so order decides when several hold. Exit times of any-state transitions are
// measured on the current state. The pointer leads into layers_ and lasts until the next Build.
const Animator::Transition* Animator::FindTransition(const Layer& l, float prev, float now, bool& anyState) const {
  const State& cur = l.states[l.current];
  for (const Transition& t : l.anyState) {
    if (t.destination == l.current && !t.desc->canTransitionToSelf) continue;
    if (ConditionsHold(t) && ExitTimeReached(t, cur, prev, now)) {
      anyState = true;
      return &t;
    }
  }
  for (const Transition& t : cur.transitions) {
    if (ConditionsHold(t) && ExitTimeReached(t, cur, prev, now)) {
      anyState = false;
      return &t;
    }
  }
  return nullptr;
}

// Starts a transition found by FindTransition, or completes it on the spot when it has no
// duration.
void Animator::Fire(int li, const Transition& t, bool anyState, bool& enteredNow) {
  Layer& l = layers_[li];
  for (const Condition& c : t.conditions) {
    // Only marked here: the value stays up until the end of Step, so layers stepped later can
    // still use the same trigger.
    if (params_[c.param].kind == AnimatorParameterKind::TRIGGER) params_[c.param].consumed = true;
  }
  const State& source = l.states[l.current];
  const State& dest = l.states[t.destination];
  l.next = t.destination;
  l.nextTime = t.desc->offset + dest.desc->cycleOffset;
  l.elapsed = 0.0f;
  l.durationSeconds = t.desc->hasFixedDuration ? t.desc->duration : t.desc->duration * source.length;
  l.transition = TransitionInfo{};
  l.transition.sourceHash = source.nameHash;
  l.transition.destinationHash = dest.nameHash;
  l.transition.duration = t.desc->duration;
  l.transition.hasFixedDuration = t.desc->hasFixedDuration;
  l.transition.anyState = anyState;
  // A negative duration is treated like zero.
  if (l.durationSeconds <= 0.0f) {
    // No blend: the old state ends and the new one begins in this step.
    RunHooks(Hook::EXIT, li, l.current, l.time);
    l.current = l.next;
    l.time = l.nextTime;
    l.next = -1;
    l.entered = true;
    enteredNow = true;
    RunHooks(Hook::ENTER, li, l.current, l.time);
    return;
  }
  // The destination is entered at the start of the blend, after the source's step.
  l.nextEnteredNow = true;
}

// Makes the destination the current state, going on from the time it reached during the blend. A
// cross fade no longer than one step arrives here with its destination not yet entered, so
// EnterNext runs first. Between two different states the destination's ENTER thus comes before the
// source's EXIT; for a state blending to itself EnterNext has already sent the EXIT.
void Animator::CompleteTransition(int li) {
  Layer& l = layers_[li];
  if (l.nextEnteredNow) EnterNext(li);
  if (!l.sourceLeft) RunHooks(Hook::EXIT, li, l.current, l.time);
  l.sourceLeft = false;
  l.current = l.next;
  l.time = l.nextTime;
  l.next = -1;
  l.entered = true;
}

}  // namespace engine
