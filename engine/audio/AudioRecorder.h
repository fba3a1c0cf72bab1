#pragma once
// The headless backend: keeps every event so tests can read what was played, by whom and when.
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class AudioRecorder final : public AudioBackend {
 public:
  void OnEvent(const AudioEvent& event) override { events_.push_back(event); }

  const std::vector<AudioEvent>& Events() const { return events_; }
  // The events of one source, in order.
  std::vector<AudioEvent> EventsOf(const AudioSource& source) const;
  // Events of `kind`, of the clip named `clipName` when one is given.
  int Count(AudioEventKind kind, std::string_view clipName = {}) const;
  // The latest event of `kind`, or null.
  const AudioEvent* Last(AudioEventKind kind) const;
  void Clear() { events_.clear(); }

 private:
  std::vector<AudioEvent> events_;
};

}  // namespace engine
