/*
 * Checks the text lines of a system information display against a made-up device and a fixed frame
 * delta, which keeps the expected output the same on every machine. The fixture registers the
 * application services before adding the component, then hands them the device values. Tests flip
 * the component's public flags or step a known number of frames, and compare the labels recorded
 * in the last GUI pass.
 */
#include "framework/foundation/window/SysInfo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/gui/GuiSystem.h"
#include "engine/platform/AppServices.h"

namespace {

using Daruvex::Window::SysInfo;

// Keeps the order of the records, so comparing the result checks both the wording and the sequence
// of lines.
std::vector<std::string> Labels(const engine::GuiPass& pass) {
  std::vector<std::string> out;
  for (const engine::GuiRecord* r : pass.Labels()) out.push_back(r->text);
  return out;
}

class SysInfoTest : public ::testing::Test {
 protected:
  SysInfoTest() {
    world.SetFrameDelta(1.0f / 60.0f);
    engine::DeviceInfo device;
    device.operatingSystem = "Linux 6.1";
    device.processorType = "Test CPU";
    device.processorFrequency = 2400;
    device.processorCount = 8;
    device.systemMemorySize = 16000;
    // Zero on purpose: the line must still be listed with a value of 0, not dropped.
    device.graphicsMemorySize = 0;
    device.deviceType = engine::DeviceType::DESKTOP;
    // Members are built before this body runs, so the component already exists here; the device
    // only has to be in place before the first step.
    app.SetDevice(device);
  }
  const engine::GuiPass& Pass() { return engine::GuiSystem::Of(world).Recorder()->LastPass(); }

  engine::World world;
  engine::AppServices& app = world.AddSystem<engine::AppServices>(world, std::filesystem::path());
  engine::GuiSystem& gui = engine::GuiSystem::Of(world);
  SysInfo& info = world.CreateObject("SysInfo").AddComponent<SysInfo>();
};

TEST_F(SysInfoTest, ItListsTheEnabledLinesInOrder) {
  world.Step();
  // One frame of 1/60 s is short of the first half-second sample, hence "fps: 0".
  EXPECT_EQ(Labels(Pass()), (std::vector<std::string>{
                                "fps: 0",
                                "operating system: Linux 6.1",
                                "processor type: Test CPU",
                                "processor frequency: 2400",
                                "processor count: 8",
                                "system memory size: 16000",
                                "graphics memory size: 0",
                                "device type: DESKTOP",
                            }));

  info.processorType = false;
  world.Step();
  EXPECT_EQ(Labels(Pass()), (std::vector<std::string>{
                                "fps: 0",
                                "operating system: Linux 6.1",
                                "processor frequency: 2400",
                                "processor count: 8",
                                "system memory size: 16000",
                                "graphics memory size: 0",
                                "device type: DESKTOP",
                            }));

  // Together with processorType, cleared above, this turns off all eight lines.
  info.fps = info.operatingSystem = info.processorFrequency = info.processorCount = false;
  info.systemMemorySize = info.graphicsMemorySize = info.deviceType = false;
  world.Step();
  EXPECT_TRUE(Labels(Pass()).empty());
}

TEST_F(SysInfoTest, TheFrameRateIsSampledEveryHalfSecondOfRealTime) {
  // 29 frames last about 0.483 s, just under the sampling interval.
  world.StepFrames(29);
  EXPECT_NE(Pass().FindLabel("fps: 0"), nullptr);
  world.Step();  // half a second: 30 frames
  // 30 frames divided by 0.5 s gives 60.
  EXPECT_NE(Pass().FindLabel("fps: 60"), nullptr);

  // At 30 frames a second the next half second holds 15 frames; the counter started again.
  world.SetFrameDelta(1.0f / 30.0f);
  // 14 frames last about 0.467 s, so the previous sample must still be shown.
  world.StepFrames(14);
  EXPECT_NE(Pass().FindLabel("fps: 60"), nullptr);
  world.Step();
  // 15 frames divided by 0.5 s gives 30; a count carried over from the first sample would be 45
  // and read 90.
  EXPECT_NE(Pass().FindLabel("fps: 30"), nullptr);
}

}  // namespace
