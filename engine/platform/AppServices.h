#pragma once
// Services of the running app: the data directory, the quit request, device information and
// the file helpers the game needs. Joins the world as a system without stages.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/LocalTime.h"

namespace engine {

class World;

// Whose choice a path is: paths the game makes stay inside the data directory; a path the user
// picked (in a save dialog, on the command line) is taken as it is.
enum class PathScope : int { DATA_DIRECTORY = 0, USER_CHOSEN = 1 };

class AppServices final : public WorldSystem {
 public:
  AppServices(World& world, std::filesystem::path dataDirectory);

  // The services of the current world; null when there are none.
  static AppServices* Current();

  uint32_t Stages() const override { return 0; }
  void RunStage(FrameStage, World&) override {}

  const std::filesystem::path& DataDirectory() const { return dataDirectory_; }
  // Ends the run once the current frame is over.
  void RequestQuit();
  bool QuitRequested() const;
  // Read from the system on first use.
  const DeviceInfo& Device();
  void SetDevice(DeviceInfo info) { device_ = std::move(info); }
  // The local date and time now: the system's, or that of the clock a test pinned.
  DateTime LocalNow() const { return localClock_ ? localClock_() : LocalTimeNow(); }
  // An empty clock gives the system's back.
  void SetLocalClock(std::function<DateTime()> clock) { localClock_ = std::move(clock); }

  // ---- Files ----------------------------------------------------------------------------
  // A relative path is taken from the data directory. In DATA_DIRECTORY scope a path that would
  // leave the data directory is refused with an error and never opened.
  std::optional<std::filesystem::path> ResolvePath(std::string_view path, PathScope scope = PathScope::DATA_DIRECTORY) const;
  bool DirectoryExists(std::string_view path, PathScope scope = PathScope::DATA_DIRECTORY) const;
  // With every missing parent; true when the directory exists afterwards.
  bool CreateDirectory(std::string_view path, PathScope scope = PathScope::DATA_DIRECTORY) const;
  // Appends to the file, creating it (and its directory) when missing.
  bool AppendText(std::string_view path, std::string_view text, PathScope scope = PathScope::DATA_DIRECTORY) const;
  // Replaces the file as a whole (never half-written).
  bool WriteBytes(std::string_view path, const std::vector<uint8_t>& bytes, PathScope scope = PathScope::DATA_DIRECTORY) const;

 private:
  World& world_;
  std::filesystem::path dataDirectory_;
  std::optional<DeviceInfo> device_;
  std::function<DateTime()> localClock_;
};

}  // namespace engine
