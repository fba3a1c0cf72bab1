// The headless run: frames on the fixed clock; screenshots are the clear-colour frame.
#include <string>
#include <vector>

#include "app/RunDriver.h"
#include "engine/core/Log.h"
#include "engine/core/Clock.h"
#include "engine/render/Display.h"
#include "engine/window/FrameCapture.h"
#include "engine/window/ScreenshotSchedule.h"
#include "engine/window/WindowColors.h"

namespace {

std::vector<engine::ScreenshotRequest> Requests(const AppOptions& o) {
  std::vector<engine::ScreenshotRequest> out;
  for (const AppOptions::Screenshot& s : o.screenshots) out.push_back({s.seconds, s.file});
  return out;
}

class HeadlessDriver final : public RunDriver {
 public:
  explicit HeadlessDriver(const AppOptions& o) : shots_(Requests(o)) {}
  // Runs in main after RunGame has returned, when the world is already gone, so it may use the
  // schedule but not the world.
  ~HeadlessDriver() override { engine::ReportUntakenScreenshots(shots_); }

  bool Open(engine::World&) override { return true; }
  // Does not end the run: headless, the loop stops at the frame count or at a quit request.
  bool BeginFrame(engine::World&) override { return true; }
  void EndFrame(engine::World&) override {
    if (shots_.Empty()) return;
    shots_.TakeDue(engine::Time::UnscaledTime(), due_);
    for (const std::string& file : due_) {
      // The size is read at each capture, so a picture has the screen's size at that moment;
      // nothing of the scene is drawn into it.
      engine::FrameCapture::WritePng(
          file, engine::FrameCapture::ClearFrame(engine::Screen::Width(), engine::Screen::Height(), engine::kClearColor));
    }
  }

 private:
  engine::ScreenshotSchedule shots_;
  std::vector<std::string> due_;
};

}  // namespace

std::unique_ptr<RunDriver> MakeHeadlessDriver(const AppOptions& o) { return std::make_unique<HeadlessDriver>(o); }
