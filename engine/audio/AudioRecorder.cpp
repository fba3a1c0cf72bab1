/*
 * Appends every event to one vector in arrival order and answers queries by scanning it, so a
 * query sees only what has been neither dropped nor cleared.
 */
#include "engine/audio/AudioRecorder.h"

#include "engine/audio/AudioSource.h"

namespace engine {

void AudioRecorder::OnEvent(const AudioEvent& event) {
  // With 4096 events held, the next one removes the first 2048 and leaves 2049.
  if (events_.size() >= kMaxEvents) {
    // Half at a time, so that dropping costs little per event; the storage is kept, not freed.
    const std::size_t drop = kMaxEvents / 2;
    events_.erase(events_.begin(), events_.begin() + static_cast<std::ptrdiff_t>(drop));
    dropped_ += drop;
  }
  events_.push_back(event);
}

std::vector<AudioEvent> AudioRecorder::EventsOf(const AudioSource& source) const {
  const Ref<AudioSource> ref(const_cast<AudioSource*>(&source));
  std::vector<AudioEvent> out;
  for (const auto& e : events_) {
    if (static_cast<const RefBase&>(e.source) == ref) out.push_back(e);
  }
  return out;
}

int AudioRecorder::Count(AudioEventKind kind, std::string_view clipName) const {
  int n = 0;
  for (const auto& e : events_) {
    if (e.kind == kind && (clipName.empty() || e.clipName == clipName)) ++n;
  }
  return n;
}

// The pointer leads into the kept events, so use it before the next OnEvent or Clear.
const AudioEvent* AudioRecorder::Last(AudioEventKind kind) const {
  for (auto it = events_.rbegin(); it != events_.rend(); ++it) {
    if (it->kind == kind) return &*it;
  }
  return nullptr;
}

}  // namespace engine
