/*
 * Checks the application services against a throwaway directory: file access kept inside the data
 * directory, the quit request, and the device description. The fixture builds a World and adds
 * AppServices to it with a data directory one level below the scratch directory, so that paths
 * leaving the data directory still land in a place the fixture deletes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/AppServices.h"

namespace {

std::string ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class AppServicesTest : public ::testing::Test {
 protected:
  AppServicesTest() : services(world.AddSystem<engine::AppServices>(world, MakeDir())) {}
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  ~AppServicesTest() override {
    std::error_code ec;
    std::filesystem::remove_all(top, ec);
  }
  // Sets top as a side effect and only names the directory without creating it.
  std::filesystem::path MakeDir() {
    std::random_device rd;
    top = std::filesystem::temp_directory_path() / ("vorlat-platform-" + std::to_string(rd()) + std::to_string(rd()));
    return top / "data";
  }

  // The order of these members matters: the initializer of services calls MakeDir, which assigns
  // top, and uses world, so both must be constructed before it.
  std::filesystem::path top;
  engine::World world;
  engine::AppServices& services;
};

TEST_F(AppServicesTest, FilesInsideTheDataDirectory) {
  EXPECT_EQ(engine::AppServices::Current(), &services);
  EXPECT_FALSE(services.DirectoryExists("logs"));
  ASSERT_TRUE(services.CreateDirectory("logs/2026"));
  EXPECT_TRUE(services.DirectoryExists("logs/2026"));
  ASSERT_TRUE(services.AppendText("logs/day.txt", "one\n"));
  // An absolute path is accepted as long as it lies inside the data directory, and reaches the
  // same file as the relative one.
  ASSERT_TRUE(services.AppendText((services.DataDirectory() / "logs/day.txt").string(), "two\n"));
  EXPECT_EQ(ReadFile(services.DataDirectory() / "logs/day.txt"), "one\ntwo\n");
  // Nothing made shots beforehand, so the write has to create the parent directory. The length 5
  // below keeps the trailing zero byte in the expected string.
  ASSERT_TRUE(services.WriteBytes("shots/a.png", {0x89, 'P', 'N', 'G', 0}));
  EXPECT_EQ(ReadFile(services.DataDirectory() / "shots/a.png"), std::string("\x89PNG\0", 5));
}

TEST_F(AppServicesTest, PathsLeavingTheDataDirectoryAreRefusedUnlessTheUserChoseThem) {
  const std::string outside = (top / "outside.txt").string();
  // The second path begins inside and climbs out only after its parts are resolved, so looking at
  // its start is not enough to refuse it.
  const char* const refused[] = {"../outside.txt", "a/../../outside.txt", outside.c_str(), "/etc/passwd"};
  for (const char* path : refused) {
    engine::LogCapture log;
    EXPECT_FALSE(services.AppendText(path, "x")) << path;
    EXPECT_FALSE(services.WriteBytes(path, {1})) << path;
    EXPECT_FALSE(services.CreateDirectory(path)) << path;
    // One error for each of the three calls above.
    EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "refused"), 3) << path;
  }
  EXPECT_FALSE(std::filesystem::exists(outside));
  EXPECT_TRUE(services.AppendText(outside, "chosen", engine::PathScope::USER_CHOSEN));
  EXPECT_EQ(ReadFile(outside), "chosen");
}

TEST_F(AppServicesTest, QuitRequestEndsTheRunAndDeviceIsADesktop) {
  EXPECT_FALSE(world.QuitRequested());
  services.RequestQuit();
  EXPECT_TRUE(world.QuitRequested());
  EXPECT_TRUE(services.QuitRequested());

  const engine::DeviceInfo& d = services.Device();
  EXPECT_EQ(d.deviceType, engine::DeviceType::DESKTOP);
  EXPECT_FALSE(d.operatingSystem.empty());
  EXPECT_FALSE(d.processorType.empty());
  EXPECT_GT(d.processorCount, 0);
  EXPECT_GT(d.systemMemorySize, 0);
  EXPECT_STREQ(engine::ToString(d.deviceType), "DESKTOP");
}

}  // namespace
