/*
 * Turns a sound id into a clip and passes it, with the source, to the AudioTools singleton. Clips
 * gather per id in a map, and each play call draws a fresh one through GetClip. Without an
 * AudioTools instance no clip is drawn and nothing is logged.
 */
#include "framework/foundation/audio/AudioMgr.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/math/Random.h"

namespace Daruvex::Audio {

using Utilities::AudioTools;

// The first clip of an id creates its list; a clip added twice is held twice and so drawn twice as
// often.
void AudioMgr::Add(int audioType, Clip clip) { _audios[audioType].push_back(std::move(clip)); }

AudioMgr::Clip AudioMgr::GetClip(int soundType) const {
  const auto it = _audios.find(soundType);
  if (it == _audios.end() || it->second.empty()) {
    engine::Log::Warning("AudioMgr: no clips for sound id " + std::to_string(soundType) + "; nothing is played");
    return Clip();
  }
  const std::vector<Clip>& clips = it->second;
  // The upper bound has to be exclusive: with 3 clips, Range(0, 3) may give 0, 1 or 2.
  return clips[static_cast<std::size_t>(engine::Random::Shared().Range(0, static_cast<int>(clips.size())))];
}

engine::RoutineHandle AudioMgr::PlayOneShot(int soundType, float delay) {
  AudioTools* tools = AudioTools::Instance();
  return tools != nullptr ? tools->PlayOneShot(audioSource.Get(), GetClip(soundType), delay) : engine::RoutineHandle{};
}

void AudioMgr::PlayIn(int soundType, float fadeInTime) {
  if (AudioTools* tools = AudioTools::Instance()) tools->PlayIn(audioSource.Get(), GetClip(soundType), fadeInTime);
}

void AudioMgr::PlayOut(int soundType, float fadeOutTime) {
  if (AudioTools* tools = AudioTools::Instance()) tools->PlayOut(audioSource.Get(), GetClip(soundType), fadeOutTime);
}

void AudioMgr::PlayLoop(int soundType) {
  if (AudioTools* tools = AudioTools::Instance()) tools->PlayLoop(audioSource.Get(), GetClip(soundType));
}

void AudioMgr::PlayLoop(int soundType, float time, float fadeInTime, float fadeOutTime) {
  if (AudioTools* tools = AudioTools::Instance()) {
    tools->PlayLoop(audioSource.Get(), GetClip(soundType), time, fadeInTime, fadeOutTime);
  }
}

void AudioMgr::PlayCross(int soundType, float fadeOutTime, float fadeInTime) {
  if (AudioTools* tools = AudioTools::Instance()) {
    // Fade-out comes before fade-in here, the reverse of the timed PlayLoop; both are floats, so
    // swapped arguments still compile.
    tools->PlayCross(audioSource.Get(), GetClip(soundType), fadeOutTime, fadeInTime);
  }
}

}  // namespace Daruvex::Audio
