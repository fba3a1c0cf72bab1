// Random play does not break a stage: the executable enters the stage from the selection and takes
// three minutes of game time of seeded random input (taps, one-finger and mouse drags, pinches and
// presses of the combat display's buttons, never Home); the run must end by its script's quit
// with exit 0, no ERROR line and no sanitizer report.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <random>
#include <string>
#include <utility>

#include "tests/app/StageRun.h"

namespace {

// The combat display's buttons at 1280 x 720: Aim or Shoot, Watch, Dodge, Tasks.
constexpr int kButtons[][2] = {{1160, 560}, {1160, 420}, {1000, 560}, {100, 60}};

class RandomInput {
 public:
  explicit RandomInput(unsigned seed) : random_(seed) {}

  // Actions from `from` to `to` seconds, one every 0.05 to 0.6 s.
  void Write(std::ostream& out, double from, double to) {
    for (double t = from; t < to; t += Uniform(0.05, 0.6)) {
      switch (Pick(6)) {
        case 0: {
          const auto [x, y] = Point();
          out << t << " tap " << x << " " << y << "\n";
          break;
        }
        case 1:
        case 2: {
          const int* b = kButtons[Pick(4)];
          out << t << " tap " << b[0] << " " << b[1] << "\n";
          break;
        }
        case 3: t = Drag(out, t, "touch 1 "); break;
        case 4: t = Drag(out, t, ""); break;
        default: t = Pinch(out, t); break;
      }
    }
  }

 private:
  double Uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(random_); }
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  // Anywhere but on Home (top right), which would leave the stage.
  std::pair<int, int> Point() {
    for (;;) {
      const int x = Pick(1280), y = Pick(720);
      if (!(x > 1080 && y < 120)) return {x, y};
    }
  }
  // A drag by touch (`touch` is "touch ID ") or by the mouse (empty): a start, moves, an end.
  double Drag(std::ostream& out, double t, const std::string& touch) {
    auto [x, y] = Point();
    out << t << (touch.empty() ? " press " : " " + touch + "began ") << x << " " << y << "\n";
    for (int i = Pick(8) + 2; i > 0; --i) {
      t += 0.03;
      x = std::clamp(x + Pick(161) - 80, 0, 1279);
      y = std::clamp(y + Pick(81) - 40, 0, 719);
      out << t << (touch.empty() ? " move " : " " + touch + "moved ") << x << " " << y << "\n";
    }
    t += 0.03;
    if (touch.empty()) {
      out << t << " release\n";
    } else {
      out << t << " " << touch << "ended " << x << " " << y << "\n";
    }
    return t;
  }
  // Two fingers spreading or closing about the centre.
  double Pinch(std::ostream& out, double t) {
    int left = 540, right = 740;
    const int step = Pick(2) == 0 ? 25 : -25;
    out << t << " touch 1 began " << left << " 360\n" << t << " touch 2 began " << right << " 360\n";
    for (int i = 0; i < 4; ++i) {
      t += 0.03;
      left -= step;
      right += step;
      out << t << " touch 1 moved " << left << " 360\n" << t << " touch 2 moved " << right << " 360\n";
    }
    t += 0.03;
    out << t << " touch 1 ended " << left << " 360\n" << t << " touch 2 ended " << right << " 360\n";
    return t;
  }

  std::mt19937 random_;
};

// The stages played at random, each with its own seed.
struct RandomStage {
  int stage;
  unsigned seed;
};
constexpr RandomStage kRandomStages[] = {{1, 1031}, {2, 2027}, {3, 3031}, {4, 4031}, {5, 5031}, {6, 6031}, {7, 7031}, {8, 8031}, {9, 9031}, {10, 10031}, {11, 1131}, {12, 12031}, {13, 13031}};

void PrintTo(const RandomStage& s, std::ostream* out) { *out << "stage " << s.stage << ", seed " << s.seed; }

class StageRandomPlay : public ::testing::TestWithParam<RandomStage> {};

TEST_P(StageRandomPlay, ThreeMinutesOfRandomInputEndCleanly) {
  const RandomStage& s = GetParam();
  stagerun::StageRunner run{"vorlat-random-"};
  run.SeedProgress(s.stage, s.stage);
  const std::filesystem::path script = run.Dir() / "random.script";
  {
    std::ofstream out(script);
    out << "6.0 tap 640 360\n9.0 click Canvas/ViewSelectStage(Clone)/Buttons/BtnEnter\n";
    RandomInput(s.seed).Write(out, 12.0, 192.0);
    out << "192.5 quit\n";
  }
  // At 30 frames a second: the same game time in half the frames.
  const stagerun::RunOutput out = run.Run(script, "--headless --frame-rate 30");
  ASSERT_EQ(out.code, 0) << out.err;
  EXPECT_TRUE(out.Clean()) << out.err;
  const std::string entered = "scene Stage" + std::to_string(s.stage) + " " + std::to_string(s.stage);
  EXPECT_NE(out.IndexOf(entered), out.lines.size()) << out.err;
  ASSERT_FALSE(out.lines.empty());
  EXPECT_EQ(out.lines.back(), "quit");
}

INSTANTIATE_TEST_SUITE_P(Stages, StageRandomPlay, ::testing::ValuesIn(kRandomStages),
                         [](const ::testing::TestParamInfo<RandomStage>& info) {
                           return "Stage" + std::to_string(info.param.stage);
                         });

}  // namespace
