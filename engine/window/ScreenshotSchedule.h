#pragma once
// The screenshots a run was asked for: a file to write once unscaled time reaches its moment.
#include <string>
#include <vector>

namespace engine {

struct ScreenshotRequest {
  float seconds = 0.0f;
  std::string file;
};

class ScreenshotSchedule {
 public:
  ScreenshotSchedule() = default;
  explicit ScreenshotSchedule(std::vector<ScreenshotRequest> requests);

  // The files due at `unscaledTime`, each once, earliest first; the rest stay pending.
  void TakeDue(float unscaledTime, std::vector<std::string>& out);
  bool Empty() const { return next_ >= requests_.size(); }
  // The requests not yet taken.
  std::vector<ScreenshotRequest> Pending() const {
    return std::vector<ScreenshotRequest>(requests_.begin() + static_cast<std::ptrdiff_t>(next_), requests_.end());
  }

 private:
  std::vector<ScreenshotRequest> requests_;  // sorted by time
  std::size_t next_ = 0;
};

}  // namespace engine
