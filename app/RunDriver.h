#pragma once
// What runs around the frame loop: nothing but screenshots headless; in a window, the events,
// the real-time frame delta, drawing, screenshots and the buffer swap.
#include <memory>

#include "app/AppOptions.h"

namespace engine {
class World;
}

class RunDriver {
 public:
  virtual ~RunDriver() = default;
  // Once the engine's systems are in place, before the first scene loads. False stops the run.
  virtual bool Open(engine::World& world) = 0;
  // Before each step; false ends the run (the window was closed).
  virtual bool BeginFrame(engine::World& world) = 0;
  // After each step.
  virtual void EndFrame(engine::World& world) = 0;
};

std::unique_ptr<RunDriver> MakeHeadlessDriver(const AppOptions& o);
// Opens the window at once; null (and one line on standard error) when there is no display.
std::unique_ptr<RunDriver> MakeWindowDriver(const AppOptions& o);
