// The stages played as a player plays them: every script under tests/fixtures/stages/ drives the
// executable headless, with --trace, from the start-up scene through the stage selection into its
// stage. The script's header says what the run must show:
//
//   # stage 8        the saved record to start from: stage 8 selected, stages 1 to 8 open
//   # result SUCCESS the one COMBAT_RESULT the stage sends ("NONE": it sends none)
//   # record 8 9     the saved record at the end: stageIdx and stageIdxReachable
//   # trace msg BEGIN_BULLET_TIME  a line the trace must show before the result (repeatable)
//   # shot 13 scope  a picture at 13 s of the run in a window (under xvfb-run; repeatable)
//
// Every run must end by the script's quit with exit 0 and log no ERROR line and no sanitizer
// report; a run with a result must then leave the result screen by its tap for the selection.
// Each picture must show the scene (not one colour), and no two may be alike.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/VirtualDisplay.h"
#include "tests/app/StageRun.h"

namespace {

struct StageScript {
  std::filesystem::path path;
  int stage = 0;
  std::string result;  // "NONE" when the stage must send none
  std::optional<std::pair<int, int>> record;
  std::vector<std::pair<std::string, std::string>> shots;  // (seconds, name)
  std::vector<std::string> traced;  // lines the trace must show before the result
  std::vector<std::string> problems;  // header lines that could not be read
};

void PrintTo(const StageScript& s, std::ostream* out) { *out << s.path.filename().string(); }

StageScript ReadHeader(const std::filesystem::path& path) {
  StageScript s;
  s.path = path;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("# ", 0) != 0) continue;
    std::istringstream words(line.substr(2));
    std::string key;
    words >> key;
    if (key == "stage") {
      if (!(words >> s.stage)) s.problems.push_back(line);
    } else if (key == "result") {
      if (!(words >> s.result)) s.problems.push_back(line);
    } else if (key == "shot") {
      std::string seconds, name;
      if (words >> seconds >> name) {
        s.shots.emplace_back(seconds, name);
      } else {
        s.problems.push_back(line);
      }
    } else if (key == "trace") {
      std::string rest;
      std::getline(words >> std::ws, rest);
      if (rest.empty()) {
        s.problems.push_back(line);
      } else {
        s.traced.push_back(rest);
      }
    } else if (key == "record") {
      int idx = 0, reachable = 0;
      if (words >> idx >> reachable) {
        s.record = {idx, reachable};
      } else {
        s.problems.push_back(line);
      }
    }
  }
  return s;
}

std::vector<StageScript> StageScripts() {
  std::vector<StageScript> scripts;
  const std::filesystem::path dir = std::filesystem::path(VORLAT_SOURCE_DIR) / "tests/fixtures/stages";
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    if (entry.path().extension() == ".script") scripts.push_back(ReadHeader(entry.path()));
  }
  std::sort(scripts.begin(), scripts.end(), [](const auto& a, const auto& b) { return a.path < b.path; });
  return scripts;
}

std::string TestName(const ::testing::TestParamInfo<StageScript>& info) {
  std::string name = info.param.path.stem().string();
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

class StageRun : public ::testing::TestWithParam<StageScript> {};

TEST_P(StageRun, EndsAsItsHeaderSays) {
  const StageScript& s = GetParam();
  ASSERT_TRUE(s.problems.empty()) << "unreadable header line: " << s.problems.front();
  ASSERT_GE(s.stage, 1) << "the header names no stage";
  ASSERT_FALSE(s.result.empty()) << "the header names no result";

  stagerun::StageRunner run{"vorlat-stage-"};
  run.SeedProgress(s.stage, s.stage);
  const stagerun::RunOutput out = run.Run(s.path, "--headless");
  ASSERT_EQ(out.code, 0) << out.err;
  EXPECT_TRUE(out.Clean()) << out.err;
  ASSERT_FALSE(out.lines.empty());
  EXPECT_EQ(out.lines.back(), "quit") << out.err;
  // Entered from the selection, as a player enters it.
  const std::string entered = "scene Stage" + std::to_string(s.stage) + " " + std::to_string(s.stage);
  const std::size_t at = out.IndexOf(entered);
  ASSERT_NE(at, out.lines.size()) << out.err;
  ASSERT_GT(at, 0u);
  EXPECT_EQ(out.lines[at - 1], "msg ENTER_STAGE") << out.err;

  const std::vector<std::size_t> results = out.IndicesStartingWith("msg COMBAT_RESULT");
  const std::size_t resultAt = results.empty() ? out.lines.size() : results[0];
  for (const std::string& line : s.traced) {
    EXPECT_LT(out.IndexOf(line), resultAt) << "no \"" << line << "\" before the result\n" << out.err;
  }
  if (s.result == "NONE") {
    EXPECT_TRUE(results.empty()) << out.err;
  } else {
    ASSERT_EQ(results.size(), 1u) << out.err;
    EXPECT_EQ(out.lines[results[0]], "msg COMBAT_RESULT " + s.result);
    // The result screen takes the tap back to the selection.
    const std::size_t back = out.IndexOf("scene SelectStage 15", results[0]);
    EXPECT_NE(back, out.lines.size()) << "the result screen did not lead back to the selection\n" << out.err;
  }
  if (s.record) {
    EXPECT_NE(run.Saved().find(stagerun::RecordText(s.record->first, s.record->second)), std::string::npos)
        << run.Saved();
  }
}

// A picture's pixels, RGB.
struct Picture {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;
};

std::optional<Picture> Load(const std::filesystem::path& file) {
  Picture p;
  int channels = 0;
  std::unique_ptr<unsigned char, void (*)(void*)> data(
      stbi_load(file.string().c_str(), &p.width, &p.height, &channels, 3), stbi_image_free);
  if (!data) return std::nullopt;
  p.rgb.assign(data.get(), data.get() + static_cast<std::size_t>(p.width) * p.height * 3);
  return p;
}

// The share of pixels that differ from the first one by more than a little.
double ShareUnlikeTheFirst(const Picture& p) {
  std::size_t unlike = 0;
  for (std::size_t i = 0; i < p.rgb.size(); i += 3) {
    const int d = std::abs(p.rgb[i] - p.rgb[0]) + std::abs(p.rgb[i + 1] - p.rgb[1]) + std::abs(p.rgb[i + 2] - p.rgb[2]);
    if (d > 24) ++unlike;
  }
  return static_cast<double>(unlike) / static_cast<double>(p.rgb.size() / 3);
}

// The share of pixels that differ between two pictures of one size by more than a little.
double ShareChanged(const Picture& a, const Picture& b) {
  std::size_t changed = 0;
  for (std::size_t i = 0; i < a.rgb.size(); i += 3) {
    const int d = std::abs(a.rgb[i] - b.rgb[i]) + std::abs(a.rgb[i + 1] - b.rgb[i + 1]) +
                  std::abs(a.rgb[i + 2] - b.rgb[i + 2]);
    if (d > 24) ++changed;
  }
  return static_cast<double>(changed) / static_cast<double>(a.rgb.size() / 3);
}

TEST_P(StageRun, ItsPicturesShowTheScene) {
  const StageScript& s = GetParam();
  if (s.shots.empty()) GTEST_SKIP() << "the script asks for no pictures";
  if (!testing_support::HasVirtualDisplay()) GTEST_SKIP() << "xvfb-run is not installed";
  stagerun::StageRunner run{"vorlat-stage-shots-"};
  run.SeedProgress(s.stage, s.stage);
  // On the fixed clock the window replays the script frame for frame as the headless run does.
  std::string args = "--fixed-clock";
  for (const auto& [seconds, name] : s.shots) args += " --screenshot-at " + seconds + " '" + name + ".png'";
  // The GL driver's own allocations are not the game's.
  const stagerun::RunOutput out =
      run.Run(s.path, args, "LSAN_OPTIONS=detect_leaks=0 " + testing_support::OnVirtualDisplay());
  ASSERT_EQ(out.code, 0) << out.err;
  EXPECT_EQ(out.err.find("ERROR"), std::string::npos) << out.err;
  std::vector<Picture> pictures;
  for (const auto& [seconds, name] : s.shots) {
    std::optional<Picture> p = Load(run.Dir() / (name + ".png"));
    ASSERT_TRUE(p.has_value()) << name << "\n" << out.err;
    EXPECT_GT(ShareUnlikeTheFirst(*p), 0.05) << name << " is nearly one colour";
    pictures.push_back(std::move(*p));
  }
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    for (std::size_t j = i + 1; j < pictures.size(); ++j) {
      ASSERT_EQ(pictures[i].rgb.size(), pictures[j].rgb.size());
      EXPECT_GT(ShareChanged(pictures[i], pictures[j]), 0.02) << s.shots[i].second << " and " << s.shots[j].second;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Scripts, StageRun, ::testing::ValuesIn(StageScripts()), TestName);

}  // namespace
