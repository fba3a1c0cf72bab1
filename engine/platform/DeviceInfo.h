#pragma once
// What the game may ask about the machine it runs on.
#include <string>

namespace engine {

enum class DeviceType : int { UNKNOWN = 0, HANDHELD = 1, CONSOLE = 2, DESKTOP = 3 };
const char* ToString(DeviceType type);

struct DeviceInfo {
  std::string operatingSystem;  // "Linux 6.1.0-13-amd64"
  std::string processorType;    // the model name, else the machine architecture
  int processorFrequency = 0;   // MHz; 0 when unknown
  int processorCount = 0;
  int systemMemorySize = 0;     // MB
  int graphicsMemorySize = 0;   // MB; 0 without a graphics device (headless)
  DeviceType deviceType = DeviceType::DESKTOP;

  // Read from the running system.
  static DeviceInfo Query();
};

}  // namespace engine
