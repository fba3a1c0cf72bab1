/*
 * Drives the volume and playback of audio sources that callers pass in, at once or over several
 * frames. The timed calls check their arguments, set up what must hold before the effect starts,
 * and hand a routine to StartTimedEffect, whose handle goes back to the caller. The routines hold
 * the source by engine::Ref and share FadeStep, which answers false both for a finished fade and
 * for a lost source, so code after a fade looks the source up again before touching it.
 */
#include "framework/foundation/utilities/AudioTools.h"

#include <string>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "framework/foundation/utilities/TimedEffect.h"

namespace Daruvex::Utilities {

using engine::AudioSource;
using engine::RoutineHandle;

namespace {

// One frame's step of a fade of the source's volume toward `target` (0 or 1): true while the
// fade goes on, false once it is over (the volume exactly on the target) or the source is gone.
bool FadeStep(const engine::Ref<AudioSource>& source, float target, float fadeTime, FrameStep& frame) {
  AudioSource* s = source.Get();
  if (s == nullptr) return false;
  // A refused step leaves the volume alone but still reports the fade as going on, so the loop
  // waits for another frame instead of ending early.
  if (!frame.Take()) return true;
  return FadeValue(s->volume, target, fadeTime, engine::Time::DeltaTime());
}

bool FadeInStep(const engine::Ref<AudioSource>& source, float fadeTime, FrameStep& frame) {
  return FadeStep(source, 1.0f, fadeTime, frame);
}

bool FadeOutStep(const engine::Ref<AudioSource>& source, float fadeTime, FrameStep& frame) {
  return FadeStep(source, 0.0f, fadeTime, frame);
}

// The end of a fade out: stopped, and the volume back at 1 for the source's next use.
void StopAtFullVolume(const engine::Ref<AudioSource>& source) {
  if (AudioSource* s = source.Get()) {
    s->Stop();
    s->volume = 1.0f;
  }
}

}  // namespace

RoutineHandle AudioTools::PlayOneShot(AudioSource* audioSource, const Clip& clip, float delay) {
  if (audioSource == nullptr || !clip) return {};
  // Set before any delay, so a delayed shot also changes at once the volume of what the source is
  // playing now.
  audioSource->volume = 1.0f;
  // Written as a negation so that a NaN delay also plays at once.
  if (!(delay > 0.0f)) {
    audioSource->PlayOneShot(clip);
    return {};
  }
  return StartTimedEffect(*this, OneShotRoutine(SourceRef(audioSource), clip, delay));
}

RoutineHandle AudioTools::PlayIn(AudioSource* audioSource, const Clip& clip, float fadeInTime) {
  if (audioSource == nullptr || !clip) return {};
  audioSource->clip = clip;
  audioSource->loop = false;
  // Silent before the routine calls Play, so the start of the clip is not heard at the old volume.
  audioSource->volume = 0.0f;
  return StartTimedEffect(*this, PlayInRoutine(SourceRef(audioSource), fadeInTime));
}

RoutineHandle AudioTools::PlayOut(AudioSource* audioSource, const Clip& clip, float fadeOutTime) {
  if (audioSource == nullptr || !clip) return {};
  audioSource->clip = clip;
  audioSource->loop = false;
  audioSource->volume = 1.0f;
  return StartTimedEffect(*this, PlayOutRoutine(SourceRef(audioSource), fadeOutTime));
}

void AudioTools::PlayLoop(AudioSource* audioSource, const Clip& clip) {
  if (audioSource == nullptr || !clip) return;
  audioSource->clip = clip;
  audioSource->volume = 1.0f;
  audioSource->loop = true;
  audioSource->Play();
}

RoutineHandle AudioTools::PlayLoop(AudioSource* audioSource, const Clip& clip, float time, float fadeInTime,
                                   float fadeOutTime) {
  if (audioSource == nullptr || !clip) return {};
  // A time of 0 or less skips this check and means fades with no hold. With time 5 and fades of 2
  // and 4, 6 > 5 is refused before the source is touched.
  if (time > 0.0f && fadeInTime + fadeOutTime > time) {
    engine::Log::Warning("AudioTools.PlayLoop: fades of " + std::to_string(fadeInTime + fadeOutTime) +
                             " s do not fit in " + std::to_string(time) + " s; not played",
                         audioSource);
    return {};
  }
  audioSource->clip = clip;
  audioSource->loop = true;
  return StartTimedEffect(*this, TimedLoopRoutine(SourceRef(audioSource), time, fadeInTime, fadeOutTime));
}

RoutineHandle AudioTools::PlayCross(AudioSource* audioSource, const Clip& clip, float fadeOutTime, float fadeInTime) {
  if (audioSource == nullptr || !clip) return {};
  // The clip travels with the routine instead of being set here, because the source may first have
  // to fade out the old one.
  return StartTimedEffect(*this, CrossRoutine(SourceRef(audioSource), clip, fadeOutTime, fadeInTime));
}

void AudioTools::PlaySoundAtPosition(const Clip& sound, const engine::Vector3& pos, float volume, float minDistance) {
  if (!sound) return;
  engine::World& world = GetWorld();
  engine::SceneObject& object = world.CreateObject("Sound" + sound->Name());
  object.GetTransform().SetPosition(pos);
  AudioSource& source = object.AddComponent<AudioSource>();
  source.clip = sound;
  source.volume = volume;
  source.minDistance = minDistance;
  source.Play();
  world.Destroy(object, sound->Length());
}

// ---- Routines: each looks its source up again after every wait ------------------------------

engine::Routine AudioTools::OneShotRoutine(SourceRef source, Clip clip, float delay) {
  // Source and clip are taken by value, so the coroutine keeps its own copies through the wait,
  // whatever becomes of the caller's arguments.
  co_await engine::WaitSeconds{delay};
  if (AudioSource* s = source.Get()) s->PlayOneShot(clip);
}

engine::Routine AudioTools::PlayInRoutine(SourceRef source, float fadeInTime) {
  source->Play();
  // The step is the loop condition, so it is tried once before the first wait, and a finished fade
  // ends the loop without a further one.
  for (FrameStep frame; FadeInStep(source, fadeInTime, frame);) co_await engine::EndOfFrame{};
}

engine::Routine AudioTools::PlayOutRoutine(SourceRef source, float fadeOutTime) {
  source->volume = 1.0f;
  source->Play();
  for (FrameStep frame; FadeOutStep(source, fadeOutTime, frame);) co_await engine::EndOfFrame{};
  StopAtFullVolume(source);
}

engine::Routine AudioTools::TimedLoopRoutine(SourceRef source, float time, float fadeInTime, float fadeOutTime) {
  co_await engine::EndOfFrame{};
  if (!source) co_return;
  source->Play();
  source->volume = 0.0f;
  for (FrameStep frame; FadeInStep(source, fadeInTime, frame);) co_await engine::EndOfFrame{};
  // The fade's end does not tell full volume from a lost source, so look again before holding.
  // With time 10 and fades of 2 and 3, the hold is 5 seconds.
  if (!source) co_return;
  // A hold that is not positive (time 0: fades only) resumes at the next frame.
  co_await engine::WaitSeconds{time - fadeInTime - fadeOutTime};
  // No check is needed after the hold: for a lost source the first step returns false and
  // StopAtFullVolume finds nothing to stop.
  for (FrameStep frame; FadeOutStep(source, fadeOutTime, frame);) co_await engine::EndOfFrame{};
  StopAtFullVolume(source);
}

engine::Routine AudioTools::CrossRoutine(SourceRef source, Clip clip, float fadeOutTime, float fadeInTime) {
  // An idle source skips the fade and keeps its volume as it is.
  if (source->IsPlaying()) {
    for (FrameStep frame; FadeOutStep(source, fadeOutTime, frame);) co_await engine::EndOfFrame{};
    // A plain stop leaves the volume at the 0 the fade reached, which is where the new clip's fade
    // in starts; StopAtFullVolume here would undo that.
    if (source) source->Stop();
  }
  co_await engine::NextFrame{};
  if (!source) co_return;
  source->clip = std::move(clip);
  source->Play();
  // From the volume the source has now: a silent source left at 1 starts at full volume.
  for (FrameStep frame; FadeInStep(source, fadeInTime, frame);) co_await engine::EndOfFrame{};
}

}  // namespace Daruvex::Utilities
