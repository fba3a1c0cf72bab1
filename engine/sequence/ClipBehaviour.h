#pragma once
// What a clip does while its sequence plays. A clip asset makes one behaviour when the director
// builds its graph; the director calls the hooks below while it plays.
namespace engine {

class SequenceDirector;

// One evaluation of a clip.
struct ClipFrame {
  double localTime = 0.0;  // seconds since the clip's start, 0..duration
  double duration = 0.0;   // the clip's length
  float deltaTime = 0.0f;  // the director's step this frame (scaled or unscaled, as it updates)
  bool lastFrame = false;  // the director stops after this evaluation
};

class ClipBehaviour {
 public:
  virtual ~ClipBehaviour() = default;

  // The director is valid from graph start to graph stop.
  SequenceDirector* Director() const { return director_; }

  // The sequence starts playing; every clip's behaviour hears it, in track and clip order.
  virtual void OnGraphStart() {}
  // The sequence stops (at its end or by a call); every behaviour hears it.
  virtual void OnGraphStop() {}
  // The playhead entered the clip, or playback resumed inside it.
  virtual void OnBehaviourPlay(const ClipFrame&) {}
  // The playhead left the clip, or playback paused or stopped inside it.
  virtual void OnBehaviourPause(const ClipFrame&) {}
  // Before the clip is processed in an evaluated frame.
  virtual void PrepareFrame(const ClipFrame&) {}
  virtual void ProcessFrame(const ClipFrame&) {}

 private:
  friend class SequenceDirector;
  SequenceDirector* director_ = nullptr;
};

}  // namespace engine
