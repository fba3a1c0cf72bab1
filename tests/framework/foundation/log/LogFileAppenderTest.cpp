#include "framework/foundation/log/LogFileAppender.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/platform/AppServices.h"
#include "tests/ScratchDirectory.h"

namespace {

namespace fs = std::filesystem;
using Daruvex::Log::LogFileAppender;

constexpr const char* kNotWritten = "LogFileAppender: the log is not written to a file";

std::vector<std::string> Lines(const fs::path& file) {
  std::vector<std::string> lines;
  std::ifstream in(file, std::ios::binary);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

void WriteText(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

// A directory of its own for each test: the data directory lies inside it, beside room for
// files "outside" the data directory.
class LogFileAppenderTest : public ::testing::Test {
 protected:
  LogFileAppenderTest() {
    app.SetLocalClock([this] { return now; });
  }

  LogFileAppender& Start(const char* name = "Log") {
    return world.CreateObject(name).AddComponent<LogFileAppender>();
  }
  fs::path DayFile(const char* day) const { return data / "log" / (std::string(day) + ".log"); }

  engine::LogCapture capture;  // keeps standard error quiet and counts the reports
  testing_support::ScratchDirectory scratch{"vorlat-log-"};
  fs::path top = scratch.Path();
  fs::path data = top / "data";
  engine::World world;
  engine::AppServices& app = world.AddSystem<engine::AppServices>(world, data);
  engine::DateTime now{2024, 1, 2, 3, 4, 5};
};

TEST_F(LogFileAppenderTest, TheDaysFileUnderTheDataDirectoryTakesEachEntryAsOneLine) {
  const LogFileAppender& appender = Start();
  ASSERT_TRUE(appender.FilePath());
  EXPECT_EQ(*appender.FilePath(), fs::weakly_canonical(DayFile("20240102")));
  EXPECT_TRUE(fs::is_regular_file(DayFile("20240102")));

  engine::Log::Write(engine::LogEntry{engine::LogKind::ERROR, "boom", "at X", {}});
  engine::Log::Warning("a\r\nb");
  engine::Log::Exception("thrown", "in Y\nin Z");
  EXPECT_TRUE(Lines(DayFile("20240102")).empty());  // written in the frame, not at once
  world.Step();
  EXPECT_EQ(Lines(DayFile("20240102")), (std::vector<std::string>{
                                            "2024/01/02 03:04:05 [ERROR] message: boom stackTrace: at X",
                                            "2024/01/02 03:04:05 [WARNING] message: ab",
                                            "2024/01/02 03:04:05 [INFO] message: thrown stackTrace: in Yin Z",
                                        }));
  EXPECT_EQ(capture.CountContaining(engine::LogKind::ERROR, kNotWritten), 0);
}

TEST_F(LogFileAppenderTest, AFloodReachesTheFileAtMostFiftyLinesAFrame) {
  Start();
  for (int i = 0; i < 120; ++i) engine::Log::Info("line " + std::to_string(i));
  std::vector<std::size_t> counts;
  for (int frame = 0; frame < 4; ++frame) {
    world.Step();
    counts.push_back(Lines(DayFile("20240102")).size());
  }
  EXPECT_EQ(counts, (std::vector<std::size_t>{50, 100, 120, 120}));
  const std::vector<std::string> lines = Lines(DayFile("20240102"));
  EXPECT_EQ(lines.front(), "2024/01/02 03:04:05 [INFO] message: line 0");
  EXPECT_EQ(lines.back(), "2024/01/02 03:04:05 [INFO] message: line 119");
}

TEST_F(LogFileAppenderTest, WhatIsStillQueuedAtDestructionIsWritten) {
  LogFileAppender& appender = Start();
  for (int i = 0; i < 120; ++i) engine::Log::Info("line " + std::to_string(i));
  world.Step();
  ASSERT_EQ(Lines(DayFile("20240102")).size(), 50u);
  world.DestroyImmediate(appender.GetSceneObject());
  const std::vector<std::string> lines = Lines(DayFile("20240102"));
  ASSERT_EQ(lines.size(), 120u);
  EXPECT_EQ(lines.back(), "2024/01/02 03:04:05 [INFO] message: line 119");
}

TEST_F(LogFileAppenderTest, TheFileIsKeptPastMidnightAndEachDayHasItsOwn) {
  now = engine::DateTime{2024, 1, 2, 23, 59, 59};
  LogFileAppender& first = Start();
  engine::Log::Info("before midnight");
  now = engine::DateTime{2024, 1, 3, 0, 0, 1};
  engine::Log::Info("after midnight");
  world.Step();
  world.DestroyImmediate(first.GetSceneObject());

  // A start on the next day: a new file.
  LogFileAppender& second = Start();
  engine::Log::Info("next day");
  world.Step();
  world.DestroyImmediate(second.GetSceneObject());

  // Another start on the first day: appended to its file.
  now = engine::DateTime{2024, 1, 2, 12, 0, 0};
  Start();
  engine::Log::Info("same day again");
  world.Step();

  EXPECT_EQ(Lines(DayFile("20240102")), (std::vector<std::string>{
                                            "2024/01/02 23:59:59 [INFO] message: before midnight",
                                            "2024/01/03 00:00:01 [INFO] message: after midnight",
                                            "2024/01/02 12:00:00 [INFO] message: same day again",
                                        }));
  EXPECT_EQ(Lines(DayFile("20240103")), (std::vector<std::string>{"2024/01/03 00:00:01 [INFO] message: next day"}));
}

TEST_F(LogFileAppenderTest, EntriesAreCapturedOnlyWhileEnabled) {
  LogFileAppender& appender = Start();
  appender.SetEnabled(false);
  engine::Log::Info("unheard");
  appender.SetEnabled(true);
  engine::Log::Info("heard");
  world.Step();
  EXPECT_EQ(Lines(DayFile("20240102")), (std::vector<std::string>{"2024/01/02 03:04:05 [INFO] message: heard"}));
}

// Each case spoils the place of the log in its own way; none may write outside the data
// directory, and each is reported once while the game runs on.
TEST_F(LogFileAppenderTest, AnUnusablePlaceIsReportedOnceAndNothingIsWrittenOutside) {
  const fs::path outsideDir = top / "elsewhere";
  const fs::path outsideFile = top / "elsewhere.txt";
  const struct {
    const char* name;
    std::function<void(const fs::path& data)> spoil;
    bool withServices;
    bool withDataDirectory;
  } cases[] = {
      {"the data directory is a file", [](const fs::path& d) { WriteText(d, "not a directory"); }, true, true},
      {"log is a file", [](const fs::path& d) { WriteText(d / "log", "not a directory"); }, true, true},
      {"log leads outside",
       [&](const fs::path& d) {
         fs::create_directories(d);
         fs::create_directories(outsideDir);
         fs::create_directory_symlink(outsideDir, d / "log");
       },
       true, true},
      {"the day's file leads outside",
       [&](const fs::path& d) {
         fs::create_directories(d / "log");
         WriteText(outsideFile, "keep\n");
         fs::create_symlink(outsideFile, d / "log" / "20240102.log");
       },
       true, true},
      {"the day's file is a directory", [](const fs::path& d) { fs::create_directories(d / "log" / "20240102.log"); },
       true, true},
      {"no data directory", [](const fs::path&) {}, true, false},
      {"no app services", [](const fs::path&) {}, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path caseData = top / c.name / "data";
    c.spoil(caseData);
    capture.Clear();
    {
      engine::World caseWorld;
      if (c.withServices) {
        caseWorld.AddSystem<engine::AppServices>(caseWorld, c.withDataDirectory ? caseData : fs::path())
            .SetLocalClock([this] { return now; });
      }
      const LogFileAppender& appender = caseWorld.CreateObject("Log").AddComponent<LogFileAppender>();
      EXPECT_FALSE(appender.FilePath());
      for (int frame = 0; frame < 3; ++frame) {
        for (int i = 0; i < 100; ++i) engine::Log::Info("lost");
        caseWorld.Step();
      }
      EXPECT_TRUE(caseWorld.Find("Log") != nullptr);
    }
    EXPECT_EQ(capture.CountContaining(engine::LogKind::ERROR, kNotWritten), 1);
    std::error_code ec;
    EXPECT_TRUE(!fs::exists(outsideDir, ec) || fs::is_empty(outsideDir, ec));
    if (fs::exists(outsideFile, ec)) {
      EXPECT_EQ(Lines(outsideFile), std::vector<std::string>{"keep"});
    }
  }
}

// A file size limit stands in for a full disk: writes past it fail as they would.
TEST_F(LogFileAppenderTest, AFullDiskIsReportedOnceAndLaterLinesGoOnTheirOwnLines) {
  const LogFileAppender& appender = Start();
  engine::Log::Info("first");
  world.Step();
  const auto size = fs::file_size(*appender.FilePath());

  rlimit old{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  void (*oldHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  small.rlim_cur = size + 20;  // room for part of one line
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  for (int i = 0; i < 5; ++i) engine::Log::Info("does not fit " + std::to_string(i));
  world.Step();
  world.Step();
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &old), 0);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_EQ(capture.CountContaining(engine::LogKind::ERROR, kNotWritten), 1);
  engine::Log::Info("room again");
  world.Step();
  const std::vector<std::string> lines = Lines(*appender.FilePath());
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines.front(), "2024/01/02 03:04:05 [INFO] message: first");
  EXPECT_EQ(lines.back(), "2024/01/02 03:04:05 [INFO] message: room again");
  EXPECT_EQ(capture.CountContaining(engine::LogKind::ERROR, kNotWritten), 1);
}

TEST_F(LogFileAppenderTest, AnUnwritableDirectoryIsReportedOnce) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not hold for root";
  fs::create_directories(data / "log");
  fs::permissions(data / "log", fs::perms::owner_read | fs::perms::owner_exec);
  const LogFileAppender& appender = Start();
  EXPECT_FALSE(appender.FilePath());
  engine::Log::Info("lost");
  world.Step();
  fs::permissions(data / "log", fs::perms::owner_all);
  EXPECT_EQ(capture.CountContaining(engine::LogKind::ERROR, kNotWritten), 1);
}

}  // namespace
