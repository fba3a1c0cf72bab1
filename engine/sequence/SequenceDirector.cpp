/*
 * Runs a sequence's clips against a playhead. Play builds one graph entry per clip; Advance and
 * Evaluate go through Step, which settles the time and the end-of-sequence rule, and EvaluateRange
 * turns the move into hook calls on the behaviours. Hooks may call back into the director, so
 * graphEpoch_ changes with every start and stop, and a walk over the graph that sees another epoch
 * ends. evaluating_ counts the walks in progress, and stopped graphs wait in retired_ until it is
 * zero.
 */
#include "engine/sequence/SequenceDirector.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/sequence/SequenceSystem.h"

namespace engine {

const char* ToString(DirectorState state) {
  switch (state) {
    case DirectorState::STOPPED: return "STOPPED";
    case DirectorState::PLAYING: return "PLAYING";
    case DirectorState::PAUSED: return "PAUSED";
  }
  return "?";
}

// The copy gets the settings and the loaded asset but not the playhead, state or graph, so it
// begins STOPPED at time 0 and builds behaviours of its own.
SequenceDirector::SequenceDirector(const SequenceDirector& other)
    : CopyableComponent<SequenceDirector>(other),
      sequence(other.sequence),
      playOnStart(other.playOnStart),
      updateMode(other.updateMode),
      asset_(other.asset_) {}

void SequenceDirector::SetSequence(std::shared_ptr<const SequenceAsset> asset) { asset_ = std::move(asset); }

ClipBehaviour* SequenceDirector::GetBehaviour(int index) const {
  if (index < 0 || index >= static_cast<int>(graph_.size())) return nullptr;
  return graph_[static_cast<std::size_t>(index)].behaviour.get();
}

// An asset already held wins over the name, so `sequence` is only looked at while there is none.
bool SequenceDirector::EnsureSequence() {
  if (asset_) return true;
  if (sequence.empty()) {
    Log::Error("director '" + Name() + "' has no sequence to play", &GetSceneObject());
    return false;
  }
  asset_ = SequenceSystem::Of(GetWorld()).LoadSequence(sequence);
  return asset_ != nullptr;
}

// Entries follow document order, track by track. A clip whose asset gives no behaviour still takes
// an entry, so the index in GetBehaviour counts clips.
void SequenceDirector::BuildGraph() {
  graph_.clear();
  graph_.reserve(static_cast<std::size_t>(asset_->ClipCount()));
  for (const SequenceTrack& track : asset_->tracks) {
    for (const SequenceClip& clip : track.clips) {
      ClipInstance inst;
      inst.clip = &clip;
      ClipGraphContext context(*this, asset_->name, clip.name);
      // Clip assets are shared by every director that plays the sequence; each graph gets its own
      // behaviours.
      inst.behaviour = clip.asset->CreateBehaviour(context);
      if (inst.behaviour) inst.behaviour->director_ = this;
      graph_.push_back(std::move(inst));
    }
  }
}

void SequenceDirector::Play() {
  if (state_ == DirectorState::PAUSED) {
    Resume();
    return;
  }
  if (state_ == DirectorState::PLAYING) return;
  if (!EnsureSequence()) return;
  ++graphEpoch_;
  const unsigned epoch = graphEpoch_;
  BuildGraph();
  state_ = DirectorState::PLAYING;
  // time_ is not reset here: a time set while stopped is where playback starts. Matching
  // evaluatedTime_ to it keeps clips that end earlier from counting as passed.
  evaluatedTime_ = time_;
  firstEvaluation_ = true;
  jumped_ = false;
  ++evaluating_;
  for (std::size_t i = 0; i < graph_.size() && epoch == graphEpoch_; ++i) {
    if (graph_[i].behaviour) graph_[i].behaviour->OnGraphStart();
  }
  --evaluating_;
  if (evaluating_ == 0) retired_.clear();
  if (epoch == graphEpoch_) played.Invoke(*this);
}

void SequenceDirector::Stop() {
  if (state_ == DirectorState::STOPPED) return;
  ++graphEpoch_;
  state_ = DirectorState::STOPPED;
  std::vector<ClipInstance> graph = std::move(graph_);
  graph_.clear();
  ClipFrame frame;
  ++evaluating_;
  for (ClipInstance& inst : graph) {
    if (!inst.playing || !inst.behaviour) continue;
    inst.playing = false;
    frame.duration = inst.clip->duration;
    frame.localTime = std::clamp(time_ - inst.clip->start, 0.0, inst.clip->duration);
    inst.behaviour->OnBehaviourPause(frame);
  }
  for (ClipInstance& inst : graph) {
    if (inst.behaviour) inst.behaviour->OnGraphStop();
  }
  --evaluating_;
  // A stop from inside a hook leaves the running hook's behaviour alive until the walk unwinds.
  retired_.push_back(std::move(graph));
  if (evaluating_ == 0) retired_.clear();
  // The playhead goes back only now, since the pause frames above are worked out from time_.
  time_ = 0.0;
  evaluatedTime_ = 0.0;
  jumped_ = false;
  stopped.Invoke(*this);
}

void SequenceDirector::Pause() {
  if (state_ != DirectorState::PLAYING) return;
  state_ = DirectorState::PAUSED;
  ClipFrame frame;
  for (ClipInstance& inst : graph_) {
    if (!inst.playing) continue;
    // Clearing the flag makes the next evaluation after Resume call OnBehaviourPlay again for
    // clips still under the playhead.
    inst.playing = false;
    if (!inst.behaviour) continue;
    frame.duration = inst.clip->duration;
    frame.localTime = std::clamp(time_ - inst.clip->start, 0.0, inst.clip->duration);
    inst.behaviour->OnBehaviourPause(frame);
    if (state_ != DirectorState::PAUSED) return;  // a hook moved the director on
  }
}

void SequenceDirector::Resume() {
  if (state_ != DirectorState::PAUSED) return;
  state_ = DirectorState::PLAYING;
}

// Negative and non-finite times become 0; a time past the end is kept for Step to deal with. While
// playing or paused, evaluatedTime_ stays put so that the next range spans the jump: going from 1
// to 6, a clip at 2 to 4 still gets its last frame.
void SequenceDirector::SetTime(double time) {
  time_ = std::isfinite(time) ? std::max(time, 0.0) : 0.0;
  if (state_ == DirectorState::STOPPED) {
    evaluatedTime_ = time_;
  } else {
    jumped_ = true;
  }
}

// Leaves the time alone but still applies the end rule, so a NONE director at or past its duration
// stops here.
void SequenceDirector::Evaluate() {
  if (state_ != DirectorState::PLAYING) return;
  Step(0.0f, false);
}

void SequenceDirector::Advance(float deltaTime) {
  if (state_ != DirectorState::PLAYING) return;
  Step(deltaTime, true);
}

void SequenceDirector::Step(float deltaTime, bool advance) {
  if (firstEvaluation_ || jumped_) {
    // The first frame shows the start time; a jump shows the time it was set to.
    firstEvaluation_ = false;
    jumped_ = false;
  } else if (advance) {
    time_ += static_cast<double>(deltaTime);
  }
  const double duration = Duration();
  const unsigned epoch = graphEpoch_;
  if (time_ < duration) {
    EvaluateRange(evaluatedTime_, time_, deltaTime, false);
    return;
  }
  switch (asset_->wrapMode) {
    case SequenceWrapMode::HOLD:
      time_ = duration;
      EvaluateRange(evaluatedTime_, time_, deltaTime, false);
      return;
    case SequenceWrapMode::NONE:
      // The last frame is evaluated before the stop, so the clips see their final time.
      time_ = duration;
      EvaluateRange(evaluatedTime_, time_, deltaTime, true);
      if (epoch == graphEpoch_ && state_ == DirectorState::PLAYING) Stop();
      return;
    case SequenceWrapMode::LOOP: {
      // With a length of 10 and a time of 10.2, the clips are evaluated at 10 and then at 0.2.
      // Whole laps are dropped: 23.5 gives 3.5. A zero length skips fmod, which would give NaN.
      const double over = duration > 0.0 ? std::fmod(time_, duration) : 0.0;
      time_ = duration;
      EvaluateRange(evaluatedTime_, duration, deltaTime, false);
      // A hook that stopped, paused, restarted or moved the director has already decided what
      // comes next.
      if (epoch != graphEpoch_ || state_ != DirectorState::PLAYING || jumped_) return;
      time_ = over;
      evaluatedTime_ = 0.0;
      EvaluateRange(0.0, time_, deltaTime, false);
      return;
    }
  }
}

void SequenceDirector::EvaluateRange(double from, double to, float deltaTime, bool lastFrame) {
  const unsigned epoch = graphEpoch_;
  const bool atEnd = to >= Duration();
  ++evaluating_;
  ClipFrame frame;
  frame.deltaTime = deltaTime;
  frame.lastFrame = lastFrame;
  for (std::size_t i = 0; i < graph_.size() && epoch == graphEpoch_; ++i) {
    ClipInstance& inst = graph_[i];
    const SequenceClip& clip = *inst.clip;
    const double end = clip.End();
    // A clip covers its start but not its end, except at the end of the sequence, where a clip
    // that reaches it stays active. A clip at 2 to 5 is inactive at time 5 in a sequence of 8, but
    // active at 5 in a sequence of 5.
    const bool active = clip.start <= to && (to < end || (atEnd && end >= to));
    // A forward move over the clip's end: its last frame is still due.
    const bool passed = !active && to > from && end > from && end <= to;
    frame.duration = clip.duration;
    ClipBehaviour* b = inst.behaviour.get();
    if (active || passed) {
      frame.localTime = active ? std::clamp(to - clip.start, 0.0, clip.duration) : clip.duration;
      // A clip crossed within a single step still gets the whole run of hooks: play, prepare,
      // process, pause.
      if (!inst.playing) {
        inst.playing = true;
        if (b != nullptr) b->OnBehaviourPlay(frame);
        if (epoch != graphEpoch_) break;
      }
      if (b != nullptr) {
        b->PrepareFrame(frame);
        if (epoch != graphEpoch_) break;
        b->ProcessFrame(frame);
        if (epoch != graphEpoch_) break;
      }
      if (passed) {
        inst.playing = false;
        if (b != nullptr) b->OnBehaviourPause(frame);
      }
    } else if (inst.playing) {
      inst.playing = false;
      frame.localTime = std::clamp(to - clip.start, 0.0, clip.duration);
      if (b != nullptr) b->OnBehaviourPause(frame);
    }
  }
  if (epoch == graphEpoch_ && !jumped_) evaluatedTime_ = to;
  --evaluating_;
  if (evaluating_ == 0) retired_.clear();
}

void SequenceDirector::OnEnable() { SequenceSystem::Of(GetWorld()).Add(*this); }

void SequenceDirector::OnFirstFrame() {
  if (playOnStart) Play();
}

void SequenceDirector::OnDisable() {
  Stop();
  // GetSystem rather than Of, so that disabling does not add a system to a world that has none.
  if (SequenceSystem* s = GetWorld().GetSystem<SequenceSystem>()) s->Remove(*this);
}

void SequenceDirector::VisitFields(FieldVisitor& v) {
  VisitField(v, "sequence", sequence);
  VisitField(v, "playOnStart", playOnStart);
  VisitField(v, "updateMode", updateMode);
}

}  // namespace engine
