#pragma once
// Plays a sequence on a scene object: builds the clips' behaviours when it starts (resolving
// their exposed references), moves the playhead every frame in the SEQUENCE stage on scaled or
// unscaled time, and evaluates the clips under it.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/sequence/SequenceAsset.h"

namespace engine {

enum class DirectorState : int { STOPPED = 0, PLAYING = 1, PAUSED = 2 };
const char* ToString(DirectorState state);

enum class DirectorUpdateMode : int {
  SCALED_TIME = 0,    // game time: slows with the time scale
  UNSCALED_TIME = 1,  // real frame time
  MANUAL = 2,         // moves only when SetTime or Evaluate is called
};

class SequenceDirector : public CopyableComponent<SequenceDirector> {
 public:
  // Designer fields.
  std::string sequence;  // content/sequences/NAME.json, loaded when the director first plays
  bool playOnStart = true;
  DirectorUpdateMode updateMode = DirectorUpdateMode::SCALED_TIME;

  // Raised after the graph started and after it stopped.
  Event<SequenceDirector&> played;
  Event<SequenceDirector&> stopped;

  SequenceDirector() = default;
  SequenceDirector(const SequenceDirector& other);

  // The sequence to play in place of the named document; takes effect at the next Play.
  void SetSequence(std::shared_ptr<const SequenceAsset> asset);
  const SequenceAsset* Sequence() const { return asset_.get(); }

  // From STOPPED: builds the graph, runs every behaviour's graph start and plays from time 0.
  // From PAUSED: resumes. While playing: nothing.
  void Play();
  // Ends playback: pauses the clips under the playhead, runs every graph stop, time back to 0.
  void Stop();
  void Pause();
  void Resume();

  double Time() const { return time_; }
  // Moves the playhead; the next evaluation runs the clips at the new time, and a clip that the
  // jump passed over forward still gets its last frame evaluated.
  void SetTime(double time);
  double Duration() const { return asset_ ? asset_->duration : 0.0; }
  DirectorState State() const { return state_; }
  bool IsPlaying() const { return state_ == DirectorState::PLAYING; }

  // Evaluates the clips at the current time now (MANUAL directors, tools, tests).
  void Evaluate();

  // Called by the sequence system once per frame.
  void Advance(float deltaTime);

  // Number of behaviours in the current graph.
  int BehaviourCount() const { return static_cast<int>(graph_.size()); }
  ClipBehaviour* GetBehaviour(int index) const;

  void OnEnable() override;
  void OnFirstFrame() override;
  void OnDisable() override;
  void VisitFields(FieldVisitor& v) override;

 private:
  struct ClipInstance {
    const SequenceClip* clip = nullptr;
    std::unique_ptr<ClipBehaviour> behaviour;  // null when the clip needs none
    bool playing = false;
  };

  bool EnsureSequence();
  void BuildGraph();
  void ReleaseGraph();
  void Step(float deltaTime, bool advance);
  void EvaluateRange(double from, double to, float deltaTime, bool lastFrame);
  void PauseClips(float deltaTime);
  void FinishStop();

  std::shared_ptr<const SequenceAsset> asset_;
  std::vector<ClipInstance> graph_;
  // Graphs stopped while their own hooks ran; freed once the evaluation has unwound.
  std::vector<std::vector<ClipInstance>> retired_;
  DirectorState state_ = DirectorState::STOPPED;
  double time_ = 0.0;
  double evaluatedTime_ = 0.0;  // the time of the last evaluation
  bool firstEvaluation_ = false;
  bool jumped_ = false;
  int evaluating_ = 0;
  unsigned graphEpoch_ = 0;
};

}  // namespace engine
