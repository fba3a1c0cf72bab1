/*
 * Counts frames against real time and prints the result with the device's details in a debug
 * window. OnCreate sets the first sample time, OnFrame counts and refreshes the rate, and Draw
 * only reads what is there, so the rate advances while the window is collapsed too.
 */
#include "framework/foundation/window/SysInfo.h"

#include <cmath>
#include <iterator>

#include <fmt/format.h>

#include "engine/core/FieldVisitor.h"
#include "engine/core/World.h"
#include "engine/gui/ImmediateGui.h"
#include "engine/platform/AppServices.h"

namespace Daruvex::Window {

// Only the base and the line switches are copied. The counter, sample time and cached device start
// at their defaults, and OnCreate schedules the sampling.
SysInfo::SysInfo(const SysInfo& other)
    : engine::CopyableComponent<SysInfo, FloatWindow>(other),
      fps(other.fps),
      operatingSystem(other.operatingSystem),
      processorType(other.processorType),
      processorFrequency(other.processorFrequency),
      processorCount(other.processorCount),
      systemMemorySize(other.systemMemorySize),
      graphicsMemorySize(other.graphicsMemorySize),
      deviceType(other.deviceType) {}

void SysInfo::OnCreate() { _fpsNextSampleTime = RealTime() + _fpsSamplePeriod; }

void SysInfo::OnFrame() {
  ++_fpsCounter;
  if (RealTime() < _fpsNextSampleTime) return;
  // Dividing by half a second doubles the count: 31 frames give 62, so the figure moves in steps
  // of 2.
  _fps = std::floor(static_cast<float>(_fpsCounter) / _fpsSamplePeriod);
  _fpsCounter = 0;
  // The schedule keeps its own beat: after a stall it catches up one sample a frame.
  _fpsNextSampleTime += _fpsSamplePeriod;
}

float SysInfo::RealTime() const { return static_cast<float>(GetWorld().GetClock().RealtimeSinceStartup()); }

const engine::DeviceInfo& SysInfo::Device() {
  if (engine::AppServices* app = GetWorld().GetSystem<engine::AppServices>()) return app->Device();
  // Without app services the device is queried once and kept, since Draw asks for it on every
  // call.
  if (!device_) device_ = engine::DeviceInfo::Query();
  return *device_;
}

// Assigning the prefix overwrites the previous label while the string can keep its buffer; the
// value is then appended. A value type needs to be formattable by fmt.
template <class Value>
void SysInfo::Line(std::string_view prefix, const Value& value) {
  line_.assign(prefix);
  fmt::format_to(std::back_inserter(line_), "{}", value);
  engine::ImmediateGui::LayoutLabel(line_);
}

void SysInfo::Draw() {
  const engine::DeviceInfo& device = Device();
  if (fps) Line("fps: ", _fps);
  if (operatingSystem) Line("operating system: ", device.operatingSystem);
  if (processorType) Line("processor type: ", device.processorType);
  if (processorFrequency) Line("processor frequency: ", device.processorFrequency);
  if (processorCount) Line("processor count: ", device.processorCount);
  if (systemMemorySize) Line("system memory size: ", device.systemMemorySize);
  if (graphicsMemorySize) Line("graphics memory size: ", device.graphicsMemorySize);
  if (deviceType) Line("device type: ", engine::ToString(device.deviceType));
}

void SysInfo::VisitFields(engine::FieldVisitor& v) {
  // The base fields go first, so the window's rectangle and title are visited along with the
  // switches.
  FloatWindow::VisitFields(v);
  engine::VisitField(v, "fps", fps);
  engine::VisitField(v, "operatingSystem", operatingSystem);
  engine::VisitField(v, "processorType", processorType);
  engine::VisitField(v, "processorFrequency", processorFrequency);
  engine::VisitField(v, "processorCount", processorCount);
  engine::VisitField(v, "systemMemorySize", systemMemorySize);
  engine::VisitField(v, "graphicsMemorySize", graphicsMemorySize);
  engine::VisitField(v, "deviceType", deviceType);
}

}  // namespace Daruvex::Window
