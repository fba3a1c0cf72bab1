// The way cut-scene clips use the director: dialog lines queued at graph start and spoken in
// frame preparation once the clip's local time reaches them.
#include <gtest/gtest.h>

#include <deque>

#include "tests/engine/sequence/SequenceTestKit.h"

using namespace engine;
using namespace sequencetest;

namespace {

// frameTime is the clip-local time of the frame that spoke the words, not the time the line was
// due.
struct Spoken {
  double frameTime;
  std::string words;
};

class DialogBehaviour final : public ClipBehaviour {
 public:
  std::vector<std::pair<double, std::string>> lines;
  std::vector<Spoken>* spoken = nullptr;
  // Working copy of lines, refilled at graph start, so what PrepareFrame pops leaves the list
  // itself whole.
  std::deque<std::pair<double, std::string>> queue;

  void OnGraphStart() override { queue.assign(lines.begin(), lines.end()); }
  void PrepareFrame(const ClipFrame& f) override {
    // Strictly in list order: a line waits for every line before it.
    while (!queue.empty() && queue.front().first <= f.localTime) {
      spoken->push_back({f.localTime, queue.front().second});
      queue.pop_front();
    }
  }
};

// Game clips make their behaviours from their assets; so does this one.
class DialogClip final : public ClipAsset {
 public:
  std::vector<std::pair<double, std::string>> lines;
  std::vector<Spoken>* spoken = nullptr;

  // Each behaviour gets its own copy of the lines but shares the spoken pointer, so they write to
  // the fixture's one list.
  std::unique_ptr<ClipBehaviour> CreateBehaviour(ClipGraphContext&) const override {
    auto b = std::make_unique<DialogBehaviour>();
    b->lines = lines;
    b->spoken = spoken;
    return b;
  }
};

struct DialogFixture : public ::testing::Test {
  void SetUp() override { world.SetFrameDelta(0.25f); }
  // Puts one clip on one track, as long as the sequence itself. The clip keeps its default start,
  // and the tests rely on its local time being equal to the director's time.
  SequenceDirector& Play(std::vector<std::pair<double, std::string>> lines, double length) {
    auto asset = std::make_shared<SequenceAsset>();
    asset->duration = length;
    SequenceTrack track;
    SequenceClip clip;
    clip.name = "Dialog";
    clip.duration = length;
    auto dialog = std::make_unique<DialogClip>();
    dialog->lines = std::move(lines);
    dialog->spoken = &spoken;
    clipAsset = dialog.get();
    clip.asset = std::move(dialog);
    track.clips.push_back(std::move(clip));
    asset->tracks.push_back(std::move(track));
    SequenceDirector& d = world.CreateObject("Cut").AddComponent<SequenceDirector>();
    // Off, so playback begins with the Play call below and not by itself on the first frame.
    d.playOnStart = false;
    d.SetSequence(asset);
    d.Play();
    return d;
  }
  std::vector<std::string> Words() const {
    std::vector<std::string> w;
    for (const Spoken& s : spoken) w.push_back(s.words);
    return w;
  }

  // Declared before world, so it is destroyed after it and the behaviours' pointer stays valid
  // while the world shuts down.
  std::vector<Spoken> spoken;
  DialogClip* clipAsset = nullptr;
  World world;
};

TEST_F(DialogFixture, LinesAreSpokenOnTheFirstFrameAtOrAfterTheirTime) {
  SequenceDirector& d = Play({{0.5, "one"}, {2.0, "two"}, {2.0, "three"}}, 4.0);
  world.StepFrames(3);  // 0, 0.25, 0.5
  ASSERT_EQ(spoken.size(), 1u);
  EXPECT_DOUBLE_EQ(spoken[0].frameTime, 0.5);
  world.StepFrames(6);  // up to 2.0
  ASSERT_EQ(spoken.size(), 3u);
  EXPECT_DOUBLE_EQ(spoken[1].frameTime, 2.0);
  // Two lines due at the same time are both spoken in that frame, in list order.
  EXPECT_DOUBLE_EQ(spoken[2].frameTime, 2.0);
  EXPECT_EQ(Words(), (std::vector<std::string>{"one", "two", "three"}));
  EXPECT_TRUE(d.IsPlaying());
}

TEST_F(DialogFixture, ALineAtTheVeryEndIsSpokenBeforeTheStop) {
  SequenceDirector& d = Play({{1.0, "first"}, {3.0, "last"}}, 3.0);
  world.SetFrameDelta(0.4f);  // never lands on 3.0 exactly
  world.StepFrames(20);
  EXPECT_FALSE(d.IsPlaying());
  EXPECT_EQ(Words(), (std::vector<std::string>{"first", "last"}));
  // The frames fall at 0, 0.4 and so on to 2.8; the next would be 3.2 but is held at the end, 3.0,
  // where "last" is due.
  EXPECT_DOUBLE_EQ(spoken.back().frameTime, 3.0);
}

TEST_F(DialogFixture, ASkipSpeaksEveryDueLineInOneFrame) {
  SequenceDirector& d = Play({{3.0, "a"}, {1.0, "b"}, {5.0, "c"}, {9.0, "d"}}, 10.0);
  world.Step();
  EXPECT_TRUE(spoken.empty());
  d.SetTime(6.0);
  world.Step();
  // "b" waited for "a"; "d" is not due yet.
  EXPECT_EQ(Words(), (std::vector<std::string>{"a", "b", "c"}));
  // The lines were due at 3, 1 and 5, yet they carry the time of the frame that spoke them.
  for (const Spoken& s : spoken) EXPECT_DOUBLE_EQ(s.frameTime, 6.0);
}

TEST_F(DialogFixture, AManualDirectorMovesOnlyWhenEvaluated) {
  SequenceDirector& d = Play({{1.0, "x"}}, 2.0);
  d.updateMode = DirectorUpdateMode::MANUAL;
  // Ten frames of 0.25 s would run past the 2 s end, yet a manual director stays at 0.
  world.StepFrames(10);
  EXPECT_DOUBLE_EQ(d.Time(), 0.0);
  EXPECT_TRUE(spoken.empty());
  d.SetTime(1.5);
  // Evaluate prepares the frame for 1.5 at once, without a world step.
  d.Evaluate();
  ASSERT_EQ(spoken.size(), 1u);
  EXPECT_DOUBLE_EQ(spoken[0].frameTime, 1.5);
}

}  // namespace
