/*
 * Keeps one flat list of voices for all sources of a world and reports their starts, stops, pauses
 * and ends to the backend. Sources call Start, Stop and SetPaused, which act and report at once;
 * RunStage later advances the voices, removes those that ended or lost their source, and passes
 * the rest to the backend with the current listener. A voice is matched to its source by comparing
 * Refs, and a source has at most one main voice beside its one-shots.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"

namespace engine {

AudioSystem::AudioSystem(World& world) : world_(world), backend_(std::make_unique<AudioRecorder>()) {
  voices_.reserve(32);
}

AudioSystem::~AudioSystem() = default;

AudioSystem& AudioSystem::Of(World& world) {
  if (auto* s = world.GetSystem<AudioSystem>()) return *s;
  return world.AddSystem<AudioSystem>(world);
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
  // The backend is never left null, because Emit and RunStage use it unchecked. The old one is
  // destroyed here, so pointers got from Recorder() or Backend() before the call must not be used.
  backend_ = backend ? std::move(backend) : std::make_unique<AudioRecorder>();
}

const AudioListener* AudioSystem::Listener() const {
  // The first enabled listener in order of adding wins; entries whose listener is gone are passed
  // over.
  for (const auto& l : listeners_) {
    if (const AudioListener* p = l.Get(); p != nullptr && p->IsActiveAndEnabled()) return p;
  }
  return nullptr;
}

void AudioSystem::AddListener(AudioListener& listener) {
  const Ref<AudioListener> ref(listener);
  if (std::find(listeners_.begin(), listeners_.end(), ref) == listeners_.end()) listeners_.push_back(ref);
}

void AudioSystem::RemoveListener(const AudioListener& listener) {
  const Ref<AudioListener> ref(const_cast<AudioListener*>(&listener));
  std::erase(listeners_, ref);
}

void AudioSystem::Emit(AudioEventKind kind, const AudioVoice& voice) {
  AudioEvent e;
  e.kind = kind;
  e.voice = voice.id;
  const Clock& clock = world_.GetClock();
  e.frame = clock.FrameCount();
  e.time = clock.Time();
  e.unscaledTime = clock.UnscaledTime();
  e.source = voice.source;
  e.sourceName = voice.sourceName;
  // When the source is gone, volume, pitch and loop keep the event's defaults, while the name
  // still comes from the voice.
  if (const AudioSource* s = voice.source.Get()) {
    e.volume = s->volume;
    e.pitch = s->pitch;
    e.loop = !voice.oneShot && s->loop;
  }
  if (voice.clip) {
    e.clipName = voice.clip->Name();
    e.clipLength = voice.clip->Length();
  }
  e.volumeScale = voice.volumeScale;
  e.oneShot = voice.oneShot;
  backend_->OnEvent(e);
}

void AudioSystem::Start(AudioSource& source, std::shared_ptr<AudioClip> clip, bool oneShot, float volumeScale) {
  if (!clip) return;
  // This must come before the new voice is added, or it would be stopped too. It also keeps the
  // single main voice that MainVoice relies on.
  if (!oneShot) Stop(source, false);  // the main clip starts over
  AudioVoice v;
  v.id = nextVoice_++;
  v.source = Ref<AudioSource>(source);
  v.sourceName = source.GetSceneObject().Name();
  v.clip = std::move(clip);
  v.oneShot = oneShot;
  v.volumeScale = volumeScale;
  v.startFrame = world_.GetClock().FrameCount();
  voices_.push_back(std::move(v));
  // `v` has been moved from by now, so the event is built from the stored voice.
  Emit(oneShot ? AudioEventKind::ONE_SHOT : AudioEventKind::PLAY, voices_.back());
}

void AudioSystem::Stop(const AudioSource& source, bool all) {
  const Ref<AudioSource> ref(const_cast<AudioSource*>(&source));
  for (std::size_t i = 0; i < voices_.size();) {
    AudioVoice& v = voices_[i];
    if (v.source == ref && (all || !v.oneShot)) {
      // Reported before the erase, as `v` refers to the element about to go. The index then stays
      // put, since the next voice slides into its place.
      Emit(AudioEventKind::STOP, v);
      voices_.erase(voices_.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
}

void AudioSystem::SetPaused(const AudioSource& source, bool paused) {
  const Ref<AudioSource> ref(const_cast<AudioSource*>(&source));
  for (AudioVoice& v : voices_) {
    // One-shots are paused too. A voice already in the wanted state gives no event, so pausing
    // twice reports once.
    if (v.source == ref && v.paused != paused) {
      v.paused = paused;
      Emit(paused ? AudioEventKind::PAUSE : AudioEventKind::RESUME, v);
    }
  }
}

bool AudioSystem::IsPlaying(const AudioSource& source) const {
  const Ref<AudioSource> ref(const_cast<AudioSource*>(&source));
  return std::any_of(voices_.begin(), voices_.end(), [&](const AudioVoice& v) { return v.source == ref && !v.paused; });
}

// The pointer is good only until the voice list next changes: Start may move the storage and an
// erase shifts the elements.
AudioVoice* AudioSystem::MainVoice(const AudioSource& source) {
  const Ref<AudioSource> ref(const_cast<AudioSource*>(&source));
  for (AudioVoice& v : voices_) {
    if (v.source == ref && !v.oneShot) return &v;
  }
  return nullptr;
}

const AudioVoice* AudioSystem::MainVoice(const AudioSource& source) const {
  return const_cast<AudioSystem*>(this)->MainVoice(source);
}

void AudioSystem::RunStage(FrameStage, World& world) {
  const Clock& clock = world.GetClock();
  const float dt = clock.UnscaledDeltaTime();
  const int frame = clock.FrameCount();
  for (std::size_t i = 0; i < voices_.size();) {
    AudioVoice& v = voices_[i];
    const AudioSource* s = v.source.Get();
    if (s == nullptr) {
      // The source was destroyed this frame; its own hooks come too late to stop it.
      Emit(AudioEventKind::STOP, v);
      voices_.erase(voices_.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    bool ended = false;
    // A voice started in this frame reaches the backend without a frame's time added, so its
    // opening is not skipped.
    if (!v.paused && v.startFrame != frame) {
      // A NaN or infinite pitch plays at normal speed, and -2 runs forward at double speed.
      const float speed = std::isfinite(s->pitch) ? std::fabs(s->pitch) : 1.0f;
      v.time += dt * speed;
      const float length = v.clip->Length();
      if (v.time >= length) {
        if (!v.oneShot && s->loop && length > 0.0f) {
          // The overshoot carries into the next round: a 2 s clip at 1.9 s advanced by 0.25 s goes
          // on at 0.15 s. The test for a positive length keeps fmod from dividing by zero, so an
          // empty clip ends even when looping.
          v.time = std::fmod(v.time, length);
        } else {
          v.time = length;
          ended = true;
        }
      }
    }
    if (ended) {
      Emit(AudioEventKind::END, v);
      voices_.erase(voices_.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    ++i;
  }
  backend_->Update(voices_, Listener());
}

}  // namespace engine
