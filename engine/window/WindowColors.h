#pragma once
// The colour behind everything, in a window and in a headless screenshot; and the word for
// screenshots a run ended before taking.
#include "engine/math/Color.h"
#include "engine/window/ScreenshotSchedule.h"

namespace engine {

inline const Color kClearColor{0.09f, 0.11f, 0.15f, 1.0f};

// One error per screenshot still pending (the run ended before its time).
void ReportUntakenScreenshots(const ScreenshotSchedule& schedule);

}  // namespace engine
