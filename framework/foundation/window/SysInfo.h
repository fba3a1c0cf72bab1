#pragma once
// A debug window with the frame rate (sampled every half second of real time) and what the
// device reports of itself, one switchable line each.
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/DeviceInfo.h"
#include "framework/foundation/window/FloatWindow.h"

namespace Daruvex::Window {

class SysInfo : public engine::CopyableComponent<SysInfo, FloatWindow> {
 public:
  bool fps = true;
  bool operatingSystem = true;
  bool processorType = true;
  bool processorFrequency = true;
  bool processorCount = true;
  bool systemMemorySize = true;
  bool graphicsMemorySize = true;
  bool deviceType = true;

  SysInfo() = default;
  SysInfo(const SysInfo& other);

  void OnCreate() override;
  void OnFrame() override;
  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Draw() override;

 private:
  static constexpr float _fpsSamplePeriod = 0.5f;

  float RealTime() const;
  // The app services' device, else one read of the running system.
  const engine::DeviceInfo& Device();
  template <class Value>
  void Line(std::string_view prefix, const Value& value);

  float _fps = 0.0f;
  int _fpsCounter = 0;
  float _fpsNextSampleTime = 0.0f;
  std::optional<engine::DeviceInfo> device_;
  std::string line_;  // reused for every label
};

}  // namespace Daruvex::Window
