// Ribbon trails driven by a stand-in proxy whose clip time the test sets: the sampling windows,
// the smoothing in each mode, the samples refused, the ribbon mesh's shape and its ageing, and
// the pooled samples.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/math/VectorMath.h"
#include "engine/render/Mesh.h"
#include "framework/motion/TrailMgr.h"

namespace Daruvex::Effect::test {
namespace {

using engine::Vector3;

constexpr float kDelta = 1.0f / 64.0f;  // exact in binary

// Plays one clip at whatever normalized time the test gives it.
class ScriptedProxy : public engine::CopyableComponent<ScriptedProxy, Anim::AnimProxy> {
 public:
  std::string playing = "Swing";  // empty: plays nothing
  float normalizedTime = 0.0f;

  void Play(std::string_view, float) override {}
  float GetLength(std::string_view) const override { return 1.0f; }
  float GetSpeed(std::string_view) const override { return 1.0f; }
  void SetSpeed(std::string_view, float) override {}
  float GetTime(std::string_view) const override { return normalizedTime; }
  bool IsPlaying(std::string_view clip) const override { return !clip.empty() && clip == playing; }
  float GetNormalizedTime(std::string_view clip) const override {
    return IsPlaying(clip) ? normalizedTime : -std::numeric_limits<float>::infinity();
  }
};

SampleClipNormalizedTime Window(float start, float stop) {
  SampleClipNormalizedTime w;
  w.startNormalizedTime = start;
  w.stopNormalizedTime = stop;
  return w;
}

// A blade tip swept along x, away from the origin, and a manager with one trail on it (the
// window 0.2 to 0.6 of "Swing").
class TrailTest : public ::testing::Test {
 protected:
  TrailTest() {
    world.SetFrameDelta(kDelta);
    tip.GetTransform().SetPosition(Vector3(0.0f, 1.0f, 5.0f));
    mgr._animProxy = proxy;
    TrailData d;
    d.trail = tip;
    d.clip = "Swing";
    d.clipNormalizedTimes = {Window(0.2f, 0.6f)};
    mgr._trailConfigList.push_back(d);
  }

  TrailData& Trail() { return mgr._trailConfigList[0]; }
  bool Sampling() { return Trail().clipNormalizedTimes[0].sampling; }
  int MeshVertices() { return Trail().MeshFilter()->GetMesh().VertexCount(); }
  // One frame at that normalized time, the tip `step` further along x.
  void Frame(float t, float step = 0.2f) {
    proxy.normalizedTime = t;
    tip.GetTransform().SetPosition(tip.GetTransform().Position() + Vector3(step, 0.0f, 0.0f));
    world.Step();
  }
  float Now() const { return world.GetClock().TimeSinceSceneLoad(); }

  engine::LogCapture log{true};
  engine::World world;
  engine::SceneObject& hero = world.CreateObject("Hero");
  engine::SceneObject& tip = world.CreateObject("Tip");
  ScriptedProxy& proxy = hero.AddComponent<ScriptedProxy>();
  TrailMgr& mgr = hero.AddComponent<TrailMgr>();
};

// ---- Windows --------------------------------------------------------------------------------

TEST_F(TrailTest, AWindowSamplesFromItsStartUntilItsStopAndAFreshSwingOnReentry) {
  struct Step {
    float t;
    bool sampling;
    int raw;
  };
  const Step steps[] = {{0.1f, false, 0}, {0.2f, true, 1},  {0.4f, true, 2},  {0.59f, true, 3},
                        {0.6f, false, 3}, {0.7f, false, 3}, {0.25f, true, 1}, {0.3f, true, 2}};
  for (const Step& s : steps) {
    Frame(s.t);
    EXPECT_EQ(Sampling(), s.sampling) << s.t;
    EXPECT_EQ(Trail().RawSampleCount(), s.raw) << s.t;
  }
  // Each raw sample is the tip's pose when it was taken.
  EXPECT_TRUE(Trail().RawSampleAt(1).pos == tip.GetTransform().Position());
  EXPECT_FLOAT_EQ(Trail().RawSampleAt(1).sampleTimer, Now());
  EXPECT_TRUE(Trail().RawSampleAt(1).forward == tip.GetTransform().Forward());
  EXPECT_LT(Trail().RawSampleAt(0).sampleTimer, Trail().RawSampleAt(1).sampleTimer);
}

TEST_F(TrailTest, WindowsAreTestedOneByOne) {
  Trail().clipNormalizedTimes = {Window(0.1f, 0.5f), Window(0.3f, 0.8f)};
  Frame(0.2f);
  EXPECT_EQ(Trail().RawSampleCount(), 1);
  Frame(0.35f);  // inside both: the first adds a sample, the second, entered, starts a new swing
  EXPECT_TRUE(Trail().clipNormalizedTimes[0].sampling);
  EXPECT_TRUE(Trail().clipNormalizedTimes[1].sampling);
  EXPECT_EQ(Trail().RawSampleCount(), 1);
  Frame(0.4f);  // one sample for each
  EXPECT_EQ(Trail().RawSampleCount(), 3);
}

TEST_F(TrailTest, WithoutItsClipATrailTakesNoSamplesAndItsRibbonStillAgesOut) {
  Frame(0.3f);
  Frame(0.4f);
  ASSERT_GT(MeshVertices(), 0);
  proxy.playing = "Idle";
  Frame(0.45f);
  EXPECT_EQ(Trail().RawSampleCount(), 2);
  EXPECT_FALSE(Sampling());
  world.StepFrames(7);  // 0.11 s: past the life of the newest sample
  EXPECT_EQ(Trail().SampleCount(), 0);
  EXPECT_EQ(MeshVertices(), 0);
  mgr._animProxy = nullptr;  // no proxy at all: the same
  Frame(0.45f);
  EXPECT_EQ(Trail().RawSampleCount(), 2);
}

// A swing cut short (its clip stopped inside the window) does not join the next one: a bridge
// from where the old swing stopped would cross the whole ribbon.
TEST_F(TrailTest, ASwingCutShortStartsAfreshWhenItsClipPlaysAgain) {
  Frame(0.3f);
  Frame(0.35f);
  proxy.playing = "";
  Frame(0.35f);
  proxy.playing = "Swing";
  Frame(0.4f, 3.0f);  // the tip is far away by now
  EXPECT_TRUE(Sampling());
  EXPECT_EQ(Trail().RawSampleCount(), 1);
  EXPECT_EQ(Trail().SampleCount(), 0);
  EXPECT_EQ(MeshVertices(), 0);
}

// The first frame of a new swing has one raw sample and so no smoothed ones: the old ribbon is
// cleared, not left standing still (for good, when the window lasts a frame).
TEST_F(TrailTest, ANewSwingClearsTheOldRibbon) {
  Frame(0.3f);
  Frame(0.4f);
  ASSERT_GT(MeshVertices(), 0);
  Trail().clipNormalizedTimes[0] = Window(0.2f, 0.6f);  // inactive again, as after a stop
  Frame(0.5f);
  EXPECT_EQ(Trail().RawSampleCount(), 1);
  EXPECT_EQ(MeshVertices(), 0);
  Trail().clipNormalizedTimes = {Window(0.5f, 0.51f)};  // a window of one frame
  Frame(0.5f);
  Frame(0.9f);
  Frame(0.95f);
  EXPECT_EQ(MeshVertices(), 0);
}

// ---- Smoothing ------------------------------------------------------------------------------

TEST_F(TrailTest, EachModeSmoothsTheRawSamplesOfTheWindow) {
  struct Case {
    InterpolationMode mode;
    float smooth;
    int raw;
    int samples;
  };
  const Case cases[] = {
      {InterpolationMode::LINE, 10.0f, 1, 0},
      {InterpolationMode::LINE, 10.0f, 2, 20},
      {InterpolationMode::LINE, 10.0f, 3, 39},   // the shared joint once
      {InterpolationMode::LINE, 0.5f, 3, 3},     // a density of 1: the raw samples themselves
      {InterpolationMode::LINE, 0.0f, 3, 0},
      {InterpolationMode::CATMULLROM, 10.0f, 1, 0},
      {InterpolationMode::CATMULLROM, 10.0f, 3, 41},  // 2 segments of 21 points, the joint once
      {InterpolationMode::BEZIER, 10.0f, 1, 0},
  };
  TrailMgr* previous = &mgr;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(c.mode) << " smooth " << c.smooth << " raw " << c.raw);
    world.DestroyImmediate(*previous);
    TrailMgr& m = hero.AddComponent<TrailMgr>();
    previous = &m;
    m._animProxy = proxy;
    m._smooth = c.smooth;
    m._interpolationMode = c.mode;
    TrailData d;
    d.trail = tip;
    d.clip = "Swing";
    d.sampleLife = 10.0f;  // nothing ages out here
    d.clipNormalizedTimes = {Window(0.0f, 1.0f)};
    m._trailConfigList.push_back(d);
    for (int i = 0; i < c.raw; ++i) Frame(0.3f, 1.0f);
    EXPECT_EQ(m._trailConfigList[0].SampleCount(), c.samples);
    EXPECT_EQ(m._trailConfigList[0].SmoothVal(), static_cast<int>(2 * c.smooth));
    for (int i = 1; i < m._trailConfigList[0].SampleCount(); ++i) {
      EXPECT_GE(engine::Distance(m._trailConfigList[0].SampleAt(i).pos, m._trailConfigList[0].SampleAt(i - 1).pos),
                0.01f);
    }
  }
}

TEST_F(TrailTest, TheBezierPathKeepsOnlySamplesApartByTheLeastDistance) {
  mgr._interpolationMode = InterpolationMode::BEZIER;
  Trail().sampleLife = 10.0f;
  Trail().clipNormalizedTimes = {Window(0.0f, 1.0f)};
  for (int i = 0; i < 3; ++i) Frame(0.3f);  // 0.4 long: 200 points of which 0.01 apart
  const TrailData& t = Trail();
  EXPECT_GT(t.SampleCount(), 30);
  EXPECT_LE(t.SampleCount(), 41);
  for (int i = 1; i < t.SampleCount(); ++i) EXPECT_GE(engine::Distance(t.SampleAt(i).pos, t.SampleAt(i - 1).pos), 0.01f);
  // Newest first, from the last raw sample back to the first.
  EXPECT_LT(engine::Distance(t.SampleAt(0).pos, t.RawSampleAt(2).pos), 0.011f);
  EXPECT_LT(engine::Distance(t.SampleAt(t.SampleCount() - 1).pos, t.RawSampleAt(0).pos), 1e-4f);
  EXPECT_GT(t.SampleAt(0).sampleTimer, t.RawSampleAt(1).sampleTimer);
}

TEST_F(TrailTest, LineSamplesBlendPositionsAxesAndTimesBetweenEachPair) {
  Trail().sampleLife = 10.0f;
  tip.GetTransform().SetRotation(engine::AngleAxis(0.0f, engine::Vec3::up));
  Frame(0.3f, 0.4f);
  tip.GetTransform().SetRotation(engine::AngleAxis(90.0f, engine::Vec3::up));
  Frame(0.35f, 0.4f);
  const TrailData& t = Trail();
  ASSERT_EQ(t.SampleCount(), 20);
  const SamplePointData& a = t.RawSampleAt(0);
  const SamplePointData& b = t.RawSampleAt(1);
  const SamplePointData& mid = t.SampleAt(19 - 9);  // the tenth from the oldest: s = 9/19
  const float s = 9.0f / 19.0f;
  EXPECT_LT(engine::Distance(mid.pos, engine::Slerp(a.pos, b.pos, s)), 1e-5f);
  EXPECT_LT(engine::Distance(mid.forward, engine::Normalized(engine::Slerp(a.forward, b.forward, s))), 1e-5f);
  EXPECT_NEAR(engine::Magnitude(mid.right), 1.0f, 1e-5f);
  EXPECT_FLOAT_EQ(mid.sampleTimer, a.sampleTimer + (b.sampleTimer - a.sampleTimer) * s);
}

// A frame of a long swing blends only its newest pair: what it keeps of the older pairs is what a
// full remaking of every pair gives, as the samples of the oldest outlive their life too.
TEST_F(TrailTest, TheLineBlendOfTheNewestPairLeavesWhatRemakingEveryPairGives) {
  Trail().clipNormalizedTimes = {Window(0.0f, 1.0f)};
  struct Sample {
    Vector3 pos, forward;
    float timer;
  };
  auto samples = [this] {
    std::vector<Sample> out;
    for (int i = 0; i < Trail().SampleCount(); ++i) {
      out.push_back({Trail().SampleAt(i).pos, Trail().SampleAt(i).forward, Trail().SampleAt(i).sampleTimer});
    }
    return out;
  };
  bool aged = false;
  for (int frame = 0; frame < 12; ++frame) {
    tip.GetTransform().SetRotation(engine::AngleAxis(20.0f * static_cast<float>(frame), engine::Vec3::up));
    Frame(0.05f * static_cast<float>(frame + 1), 0.3f);
    aged = aged || Trail().SampleCount() < 19 * (Trail().RawSampleCount() - 1) + 1;
    const std::vector<Sample> kept = samples();
    Trail().MakeSmooth(InterpolationMode::LINE);  // every pair again
    Trail().BuildTrailMesh();
    const std::vector<Sample> remade = samples();
    ASSERT_EQ(kept.size(), remade.size()) << frame;
    for (std::size_t i = 0; i < kept.size(); ++i) {
      EXPECT_LT(engine::Distance(kept[i].pos, remade[i].pos), 1e-6f) << frame << " " << i;
      EXPECT_LT(engine::Distance(kept[i].forward, remade[i].forward), 1e-6f) << frame << " " << i;
      EXPECT_EQ(kept[i].timer, remade[i].timer) << frame << " " << i;
    }
  }
  EXPECT_TRUE(aged);  // the oldest pairs' samples went in the meantime
}

// ---- Samples refused ------------------------------------------------------------------------

TEST_F(TrailTest, InsertSampleRefusesSamplesTooCloseToTheNewestOrPastTheirLife) {
  world.StepFrames(32);  // half a second in; the trail set up
  TrailData& t = Trail();
  t.sampleLife = 0.25f;  // exact, so that the edge of a life is exact too
  const float now = Now();
  struct Case {
    Vector3 pos;
    float timer;
    bool inserted;
  };
  const Case cases[] = {
      {Vector3(0.0f, 0.0f, 0.0f), now, true},
      {Vector3(0.005f, 0.0f, 0.0f), now, false},  // closer than 0.01 to the newest
      {Vector3(0.02f, 0.0f, 0.0f), now, true},
      {Vector3(0.025f, 0.0f, 0.0f), now, false},  // close to the new newest
      {Vector3(1.0f, 0.0f, 0.0f), now - 0.25f, true},  // exactly its life: still alive
      {Vector3(2.0f, 0.0f, 0.0f), now - 0.265625f, false},  // past it
  };
  for (const Case& c : cases) EXPECT_EQ(t.InsertSample(c.pos, engine::Vec3::forward, engine::Vec3::right, c.timer), c.inserted) << c.pos.x;
  ASSERT_EQ(t.SampleCount(), 3);
  EXPECT_EQ(t.SampleAt(0).pos.x, 1.0f);  // newest first
  EXPECT_EQ(t.SampleAt(1).pos.x, 0.02f);
  EXPECT_EQ(t.SampleAt(2).pos.x, 0.0f);
}

// ---- The ribbon mesh ------------------------------------------------------------------------

TEST_F(TrailTest, TheRibbonHasTwoOrThreeVerticesPerSampleInTheMarkersSpace) {
  struct Case {
    bool stab;
    int samples;
    int vertices;
    int indices;
  };
  const Case cases[] = {{false, 2, 4, 6}, {false, 5, 10, 24}, {true, 2, 6, 12}, {true, 5, 15, 48}};
  tip.GetTransform().SetPosition(Vector3(1.0f, 2.0f, 3.0f));
  tip.GetTransform().SetRotation(engine::AngleAxis(90.0f, engine::Vec3::up));
  world.StepFrames(32);
  const float now = Now();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.stab ? "two-sided " : "one-sided ") << c.samples);
    TrailData t;
    t.trail = tip;
    t.isStab = c.stab;
    t.sampleLife = 0.25f;
    t.trailWidth = 0.5f;
    t.Init(t.mat, 10.0f);
    const Vector3 forward(0.0f, 0.0f, 1.0f);
    const Vector3 right(1.0f, 0.0f, 0.0f);
    // Oldest first: sample i (0 the newest) is i / 64 s old, at x = i.
    for (int i = c.samples - 1; i >= 0; --i) {
      ASSERT_TRUE(t.InsertSample(Vector3(static_cast<float>(i), 0.0f, 0.0f), forward, right, now - i * kDelta));
    }
    t.BuildTrailMesh();
    const engine::Mesh& mesh = t.MeshFilter()->GetMesh();
    ASSERT_EQ(mesh.VertexCount(), c.vertices);
    ASSERT_EQ(static_cast<int>(mesh.Triangles().size()), c.indices);
    ASSERT_EQ(static_cast<int>(mesh.Uvs().size()), c.vertices);
    const int across = c.stab ? 3 : 2;
    const engine::Transform& marker = tip.GetTransform();
    for (int i = 0; i < c.samples; ++i) {
      const Vector3 pos(static_cast<float>(i), 0.0f, 0.0f);
      const float u = i == 0 ? 0.0f : static_cast<float>(i) / 16.0f;  // age over life
      const int v = i * across;
      EXPECT_LT(engine::Distance(mesh.Vertices()[v], marker.InverseTransformPoint(pos)), 1e-5f) << i;
      if (c.stab) {
        EXPECT_LT(engine::Distance(mesh.Vertices()[v + 1], marker.InverseTransformPoint(pos - right * 0.25f)), 1e-5f);
        EXPECT_LT(engine::Distance(mesh.Vertices()[v + 2], marker.InverseTransformPoint(pos + right * 0.25f)), 1e-5f);
      } else {
        EXPECT_LT(engine::Distance(mesh.Vertices()[v + 1], marker.InverseTransformPoint(pos - forward * 0.5f)), 1e-5f);
      }
      for (int k = 0; k < across; ++k) {
        EXPECT_FLOAT_EQ(mesh.Uvs()[v + k].x, u) << i;
        EXPECT_EQ(mesh.Uvs()[v + k].y, k == 0 ? 0.0f : 1.0f);
      }
    }
    const std::vector<int> first = c.stab ? std::vector<int>{0, 1, 3, 0, 3, 2, 3, 1, 4, 3, 5, 2}
                                           : std::vector<int>{0, 1, 2, 2, 1, 3};
    EXPECT_EQ(std::vector<int>(mesh.Triangles().begin(), mesh.Triangles().begin() + static_cast<long>(first.size())),
              first);
    EXPECT_EQ(mesh.Normals().size(), mesh.Vertices().size());
  }
}

TEST_F(TrailTest, WithTheDefaultLifeTheRibbonVanishesATenthOfASecondAfterTheLastSample) {
  for (float t = 0.2f; t < 0.5f; t += 0.05f) Frame(t);
  Frame(0.7f);  // past the window: the last sample was taken a frame ago
  const float last = Trail().SampleAt(0).sampleTimer;
  while (Now() - last < 0.095f) {
    EXPECT_GT(MeshVertices(), 0) << Now() - last;
    world.Step();
  }
  world.Step();  // 0.109 s after
  EXPECT_EQ(MeshVertices(), 0);
  EXPECT_EQ(Trail().SampleCount(), 0);
}

// ---- Pooled samples -------------------------------------------------------------------------

TEST_F(TrailTest, ARepeatedSwingReusesItsSamplesAndTheSharedPoolKeepsAtMostFifty) {
  // Swings through the window 0.2 to 0.6 and on, over and over: 58 smoothed samples at most.
  auto swings = [this](int count) {
    for (int i = 0; i < count; ++i) {
      for (int k = 1; k <= 9; ++k) Frame(static_cast<float>(k) * 0.1f);
      EXPECT_LE(SamplePointData::pool.Count(), 50);
    }
  };
  swings(3);
  const int idle = SamplePointData::pool.Count();
  swings(3);  // every sample remade from the trail's own
  EXPECT_EQ(SamplePointData::pool.Count(), idle);
  // A trail that ends gives them back; the pool keeps 50 and drops the rest.
  world.DestroyImmediate(mgr);
  EXPECT_EQ(SamplePointData::pool.Count(), 50);
  // Handed out again zeroed.
  SamplePointData* s = SamplePointData::pool.Get();
  EXPECT_TRUE(s->pos == Vector3(0.0f) && s->forward == Vector3(0.0f) && s->right == Vector3(0.0f));
  EXPECT_EQ(s->sampleTimer, 0.0f);
  SamplePointData::pool.Collect(s);
}

// ---- Set-up ---------------------------------------------------------------------------------

TEST_F(TrailTest, SetUpAddsTheMeshHoldersOnceAndClampsTheSmoothing) {
  engine::Material red;
  red.name = "Blade";
  red.color = engine::Color(1.0f, 0.0f, 0.0f, 0.5f);
  Trail().mat = red;
  world.Step();
  ASSERT_NE(Trail().MeshFilter(), nullptr);
  ASSERT_NE(Trail().MeshRenderer(), nullptr);
  EXPECT_EQ(Trail().MeshFilter(), tip.GetComponent<engine::MeshFilter>());
  EXPECT_EQ(Trail().MeshRenderer()->SharedMaterial()->name, "Blade");
  EXPECT_EQ(Trail().SmoothVal(), 20);
  Trail().Init(red, 3.0f);  // found, not added again
  std::vector<engine::MeshFilter*> filters;
  tip.GetComponents(filters);
  EXPECT_EQ(filters.size(), 1u);
  EXPECT_EQ(Trail().SmoothVal(), 6);
  EXPECT_EQ(log.Count(engine::LogKind::WARNING), 0);
  for (const auto& [smooth, value] : {std::pair{std::nanf(""), 0}, std::pair{1e9f, 1000}, std::pair{-2.0f, 0}}) {
    Trail().Init(red, smooth);
    EXPECT_EQ(Trail().SmoothVal(), value) << smooth;
  }
  EXPECT_EQ(log.Count(engine::LogKind::WARNING), 3);

  TrailData lost;  // no marker: named, and nothing drawn
  lost.clip = "Swing";
  lost.clipNormalizedTimes = {Window(0.0f, 1.0f)};
  lost.Init(lost.mat, 10.0f);
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "no marker"), 1);
  lost.OnUpdate(&proxy, InterpolationMode::LINE);
  EXPECT_EQ(lost.RawSampleCount(), 0);
}

TEST_F(TrailTest, ACopyOfATrailStartsWithoutSamples) {
  Frame(0.3f);
  Frame(0.4f);
  ASSERT_GT(Trail().SampleCount(), 0);
  engine::SceneObject& copy = world.Instantiate(hero);
  const TrailMgr& copied = *copy.GetComponent<TrailMgr>();
  ASSERT_EQ(copied._trailConfigList.size(), 1u);
  EXPECT_EQ(copied._trailConfigList[0].SampleCount(), 0);
  EXPECT_EQ(copied._trailConfigList[0].RawSampleCount(), 0);
  EXPECT_FALSE(copied._trailConfigList[0].clipNormalizedTimes[0].sampling);
  EXPECT_EQ(copied._trailConfigList[0].clip, "Swing");
  EXPECT_GT(Trail().SampleCount(), 0);  // the original keeps its ribbon
}

}  // namespace
}  // namespace Daruvex::Effect::test
