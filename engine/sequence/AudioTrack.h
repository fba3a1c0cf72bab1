#pragma once
// A track that plays sounds on its target's audio source: each sound plays while the playhead is
// inside its span, from the point in the sound the playhead is at (so a skip into a span starts
// it part way), and stops when the playhead leaves the span, the sequence pauses or it stops.
// The source's clip, volume and loop flag are set from the sound that plays.
#include <memory>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/sequence/BoundTrack.h"
#include "engine/sequence/ExposedReference.h"

namespace engine {

struct AudioTrackSound : Reflected {
  double start = 0.0;
  double duration = 0.0;  // 0: the sound's own length
  AssetRef<AudioClip> clip;
  float volume = 1.0f;
  bool loop = false;

  double End() const;
  void VisitFields(FieldVisitor& v) override;
};

class AudioTrack final : public BoundTrack {
 public:
  ExposedReference<AudioSource> target;
  std::vector<AudioTrackSound> sounds;

  // The index of the sound whose span holds t (the latest starting one), or -1.
  int SoundAt(double t) const;

  double End() const override;
  void Settle(const TrackProblem& report) override;
  std::unique_ptr<ClipBehaviour> CreateBehaviour(ClipGraphContext& context) const override;
  void VisitFields(FieldVisitor& v) override;
};

class AudioTrackBehaviour final : public ClipBehaviour {
 public:
  AudioTrackBehaviour(const AudioTrack& track, Ref<AudioSource> target) : track_(track), target_(target) {}
  void OnBehaviourPlay(const ClipFrame& frame) override;
  void ProcessFrame(const ClipFrame& frame) override;
  void OnBehaviourPause(const ClipFrame& frame) override;
  void OnGraphStop() override;

 private:
  void StopSound();

  const AudioTrack& track_;
  Ref<AudioSource> target_;
  int playing_ = -1;       // the sound this track started, or -1
  bool paused_ = false;
  double lastTime_ = -1.0;
};

}  // namespace engine
