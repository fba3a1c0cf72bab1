// The runaway truck stopped through the executable: into stage 9 with the scripted input of
// tests/fixtures/stop_car.script, a shot at the hydrant as the truck passes behind it crashes the
// truck and finishes the stage's task STOP_CAR, as the trace shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "tests/app/VorlatRun.h"

namespace {

// The trace's own lines (scenes, UI messages, the quit), without the log lines between them.
std::string TraceLines(const std::string& err) {
  std::istringstream in(err);
  std::string line, kept;
  while (std::getline(in, line)) {
    if (line.rfind("scene ", 0) == 0 || line.rfind("msg ", 0) == 0 || line == "quit") kept += line + "\n";
  }
  return kept;
}

TEST(StopCarRun, AShotHydrantCrashesThePassingTruckAndFinishesStopCar) {
  testing_support::ScratchDirectory scratch("vorlat-stop-car-");
  const std::filesystem::path& dir = scratch.Path();
  const std::filesystem::path source(VORLAT_SOURCE_DIR);
  std::filesystem::create_directories(dir / "data");
  std::filesystem::copy_file(source / "tests/fixtures/stop_car_prefs.json", dir / "data" / "prefs.json");
  const auto [code, err] = testing_support::RunShell(
      "cd '" + dir.string() + "' && LSAN_OPTIONS=detect_leaks=0 '" + VORLAT_EXE + "' --headless --content '" +
          (source / "content").string() + "' --data-dir '" + (dir / "data").string() + "' --trace --script '" +
          (source / "tests/fixtures/stop_car.script").string() + "'",
      dir / "stderr.txt");
  ASSERT_EQ(code, 0) << err;
  EXPECT_EQ(err.find("ERROR"), std::string::npos) << err;
  EXPECT_EQ(TraceLines(err),
            "scene Startup 0\nmsg SPLASH_COMPLETED\nscene MainMenu 14\nmsg ENTER_SELECT_STAGE\nscene SelectStage 15\n"
            "msg ENTER_STAGE\nscene Stage9 9\nmsg QUERY_MOBILE_BUTTONS_GROUP\nmsg QUERY_CRAFT\n"
            "msg CHANGE_MOBILE_BUTTONS_GROUP AIM\nmsg FINISH_TASK STOP_CAR\nquit\n")
      << err;
  EXPECT_NE(err.find("hit Hydrant"), std::string::npos) << err;
}

}  // namespace
