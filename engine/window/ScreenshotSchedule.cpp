/*
 * Sorts the requested screenshots by time once, hands each file out once by moving `next_`
 * forward, and logs an error for those still pending.
 */
#include "engine/window/ScreenshotSchedule.h"

#include <algorithm>

namespace engine {

ScreenshotSchedule::ScreenshotSchedule(std::vector<ScreenshotRequest> requests) : requests_(std::move(requests)) {
  // Stable, so requests for the same moment keep the order they were given in.
  std::stable_sort(requests_.begin(), requests_.end(),
                   [](const ScreenshotRequest& a, const ScreenshotRequest& b) { return a.seconds < b.seconds; });
}

void ScreenshotSchedule::TakeDue(float unscaledTime, std::vector<std::string>& out) {
  // `out` is emptied first, so it holds just this call's files.
  out.clear();
  while (next_ < requests_.size() && requests_[next_].seconds <= unscaledTime) out.push_back(requests_[next_++].file);
}

}  // namespace engine

#include "engine/core/Log.h"
#include "engine/window/WindowColors.h"

namespace engine {

void ReportUntakenScreenshots(const ScreenshotSchedule& schedule) {
  for (const ScreenshotRequest& r : schedule.Pending()) {
    Log::Error("screenshot '" + r.file + "' at " + std::to_string(r.seconds) + " s not taken: the run ended before");
  }
}

}  // namespace engine
