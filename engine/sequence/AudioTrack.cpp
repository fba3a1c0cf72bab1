/*
 * Plays a list of timed sounds through one audio source. SoundAt picks the sound due at a time,
 * relying on the start order that Settle sets up, and ProcessFrame restarts the source when that
 * choice changes or time runs backwards. The behaviour remembers which index it started and
 * whether it paused it, so its pause, resume and stop hooks act on the track's own playback.
 */
#include "engine/sequence/AudioTrack.h"

#include <algorithm>
#include <cmath>

#include "engine/sequence/ClipGraphContext.h"

namespace engine {

double AudioTrackSound::End() const {
  // A positive duration overrides the clip's length, and looping does not extend the span: a 3
  // second clip at start 2 with duration 0 ends at 5 even with `loop` set.
  if (duration > 0.0) return start + duration;
  return start + (clip ? static_cast<double>(clip->Length()) : 0.0);
}

void AudioTrackSound::VisitFields(FieldVisitor& v) {
  v.Visit("start", start);
  v.Visit("duration", duration);
  VisitField(v, "clip", clip);
  v.Visit("volume", volume);
  v.Visit("loop", loop);
}

int AudioTrack::SoundAt(double t) const {
  // Sounds are in start order: the last one begun before t whose span still holds it.
  for (int i = static_cast<int>(sounds.size()) - 1; i >= 0; --i) {
    const AudioTrackSound& s = sounds[static_cast<std::size_t>(i)];
    // With sounds over 0..10 and 4..6, t = 5 picks the second and t = 7 falls back to the first,
    // which then starts again 7 seconds in.
    if (s.start <= t && t < s.End()) return i;
  }
  return -1;
}

double AudioTrack::End() const { return LatestEnd(sounds); }

void AudioTrack::Settle(const TrackProblem& report) {
  SettleList(
      sounds, "sounds",
      [](const AudioTrackSound& s) -> const char* {
        if (s.start < 0.0 || s.duration < 0.0) return "a sound's start and duration cannot be negative";
        // A clip that could not be loaded has been reported already; there is nothing to play.
        if (!s.clip) return "a sound needs a clip";
        return nullptr;
      },
      [](const AudioTrackSound& s) { return s.start; }, report);
}

std::unique_ptr<ClipBehaviour> AudioTrack::CreateBehaviour(ClipGraphContext& context) const {
  AudioSource* source = context.Resolve(target, "target");
  if (source == nullptr) return nullptr;
  return std::make_unique<AudioTrackBehaviour>(*this, Ref<AudioSource>(source));
}

void AudioTrack::VisitFields(FieldVisitor& v) {
  VisitField(v, "target", target);
  VisitField(v, "sounds", sounds);
}

void AudioTrackBehaviour::OnBehaviourPlay(const ClipFrame&) {
  AudioSource* source = target_.Get();
  // paused_ is set where this track pauses its own sound, so entering the clip for the first time
  // does not touch the source.
  if (paused_ && source != nullptr) source->UnPause();
  paused_ = false;
}

void AudioTrackBehaviour::ProcessFrame(const ClipFrame& frame) {
  AudioSource* source = target_.Get();
  if (source == nullptr) return;
  const double t = frame.localTime;
  const int due = track_.SoundAt(t);
  // A jump back (a loop) starts the sound under the playhead again.
  const bool rewound = t < lastTime_;
  lastTime_ = t;
  if (due == playing_ && !rewound) return;
  StopSound();
  // playing_ stays -1 when the source is disabled, so each later frame tries again and the sound
  // joins part way once the source is enabled.
  if (due < 0 || !source->IsActiveAndEnabled()) return;
  const AudioTrackSound& sound = track_.sounds[static_cast<std::size_t>(due)];
  source->clip = sound.clip;
  source->volume = sound.volume;
  source->loop = sound.loop;
  source->Play();
  const double into = t - sound.start;
  // A looping 3 second clip started at 2 and reached at t = 9 is 7 seconds in, which fmod wraps to
  // 1.
  if (into > 0.0) source->SetTime(static_cast<float>(sound.loop ? std::fmod(into, sound.clip->Length()) : into));
  playing_ = due;
}

void AudioTrackBehaviour::OnBehaviourPause(const ClipFrame&) {
  AudioSource* source = target_.Get();
  if (source == nullptr || playing_ < 0) return;
  source->Pause();
  paused_ = true;
}

void AudioTrackBehaviour::OnGraphStop() { StopSound(); }

void AudioTrackBehaviour::StopSound() {
  // Without this test, a track that has started nothing would stop a sound begun elsewhere on the
  // same source.
  if (playing_ >= 0) {
    if (AudioSource* source = target_.Get()) source->Stop();
  }
  playing_ = -1;
  paused_ = false;
}

}  // namespace engine
