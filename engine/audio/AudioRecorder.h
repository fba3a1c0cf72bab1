#pragma once
// The headless backend: keeps the recent events so tests can read what was played, by whom and
// when. A long run keeps only the latest ones, so its memory stays flat however much it plays.
#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class AudioRecorder final : public AudioBackend {
 public:
  // At most this many events are kept; when full, the older half goes.
  static constexpr std::size_t kMaxEvents = 4096;

  AudioRecorder() { events_.reserve(kMaxEvents); }

  void OnEvent(const AudioEvent& event) override;

  // The kept events, oldest first: every event while fewer than kMaxEvents were heard, else the
  // latest of them (at least kMaxEvents / 2).
  const std::vector<AudioEvent>& Events() const { return events_; }
  // Events no longer kept.
  std::size_t DroppedCount() const { return dropped_; }
  // The events of one source, in order.
  std::vector<AudioEvent> EventsOf(const AudioSource& source) const;
  // Events of `kind`, of the clip named `clipName` when one is given.
  int Count(AudioEventKind kind, std::string_view clipName = {}) const;
  // The latest event of `kind`, or null.
  const AudioEvent* Last(AudioEventKind kind) const;
  void Clear() { events_.clear(); }

 private:
  std::vector<AudioEvent> events_;
  std::size_t dropped_ = 0;
};

}  // namespace engine
