// A sword in the hand of the game's humanoid rig, swung by the rig's throw through its animator
// proxy, leaves a ribbon behind its tip: built from a template document, headless. While the
// swing's window is open the ribbon starts at the tip, runs smoothly along the path the tip took,
// and is never longer than that path over the samples' life; it is gone a life after the window.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/AnimationTypes.h"
#include "engine/animation/Animator.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/DocumentBuilder.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTypes.h"
#include "framework/motion/AnimatorProxy.h"
#include "framework/motion/MotionTypes.h"
#include "framework/motion/TrailMgr.h"
#include "tests/framework/motion/SwordSwing.h"

namespace Daruvex::Effect::test {
namespace {

using engine::Vector3;

constexpr float kDelta = 1.0f / 64.0f;  // exact in binary

class TrailSwingTest : public ::testing::TestWithParam<int> {
 protected:
  TrailSwingTest() : library(world.AddSystem<engine::ContentLibrary>(world, VORLAT_SOURCE_DIR "/content", types)) {
    engine::RegisterAnimationTypes(types);
    engine::RegisterRenderTypes(types);
    engine::RegisterPhysicsTypes(types);
    RegisterMotionTypes(types);
    world.SetFrameDelta(kDelta);
  }

  // The hero, with its proxy, trail and tip.
  bool Build() {
    const engine::Json doc = engine::Json::parse(HeroDocument(std::to_string(GetParam()).c_str()));
    engine::DocumentBuilder builder(world, types, &library);
    hero = builder.BuildTemplate(doc, "Hero.json", nullptr);
    if (hero == nullptr) return false;
    proxy = hero->GetComponent<Anim::AnimatorProxy>();
    mgr = hero->GetComponent<TrailMgr>();
    engine::Transform* t = hero->GetTransform().Find(kTipPath);
    tip = t != nullptr ? &t->GetSceneObject() : nullptr;
    return proxy != nullptr && mgr != nullptr && tip != nullptr;
  }
  const TrailData& Trail() const { return mgr->_trailConfigList[0]; }
  float Now() const { return world.GetClock().TimeSinceSceneLoad(); }

  // Length of the path the tip took since `since`, from its pose after every frame.
  float TipPathSince(float since) const {
    float length = 0.0f;
    for (std::size_t i = 1; i < tipPath.size(); ++i) {
      if (tipPath[i].time >= since) length += engine::Distance(tipPath[i - 1].pos, tipPath[i].pos);
    }
    return length;
  }
  void Step() {
    world.Step();
    tipPath.push_back({Now(), tip->GetTransform().Position()});
  }

  struct Pose {
    float time;
    Vector3 pos;
  };

  engine::LogCapture log{true};
  engine::TypeRegistry types;
  engine::World world;
  engine::ContentLibrary& library;
  engine::SceneObject* hero = nullptr;
  engine::SceneObject* tip = nullptr;
  Anim::AnimatorProxy* proxy = nullptr;
  TrailMgr* mgr = nullptr;
  std::vector<Pose> tipPath;
};

TEST_P(TrailSwingTest, TheRibbonFollowsTheSwingSmoothlyAndNoLongerThanItsLife) {
  ASSERT_TRUE(Build());
  ASSERT_EQ(log.Count(engine::LogKind::ERROR), 0) << log.Entries()[0].text;
  EXPECT_FLOAT_EQ(Trail().sampleLife, 0.1f);
  EXPECT_EQ(Trail().MeshRenderer(), nullptr);  // set up before the first frame
  for (int i = 0; i < 8; ++i) Step();
  ASSERT_TRUE(proxy->IsPlaying("Idle"));
  ASSERT_EQ(Trail().MeshRenderer()->SharedMaterial()->name, "Ribbon");

  for (int swing = 0; swing < 2; ++swing) {
    SCOPED_TRACE(testing::Message() << "swing " << swing);
    proxy->Play("Throw", 0.1f);  // the second time from a throw: restarted
    int ribbons = 0;
    float lastSample = -1.0f;
    for (int frame = 0; frame < 96 && !(lastSample >= 0.0f && Now() > lastSample + 0.2f); ++frame) {
      Step();
      const TrailData& t = Trail();
      const engine::Mesh& mesh = t.MeshFilter()->GetMesh();
      if (t.clipNormalizedTimes[0].sampling) lastSample = Now();
      if (t.SampleCount() < 2) {
        EXPECT_EQ(mesh.VertexCount(), 0);
        continue;
      }
      ++ribbons;
      // The ribbon starts at the tip while the window is open, with the mesh on the tip.
      if (t.clipNormalizedTimes[0].sampling) {
        EXPECT_LE(engine::Distance(t.SampleAt(0).pos, tip->GetTransform().Position()), t.MinSampleDistance()) << frame;
      }
      ASSERT_EQ(mesh.VertexCount(), 2 * t.SampleCount());
      EXPECT_LT(engine::Distance(tip->GetTransform().TransformPoint(mesh.Vertices()[0]), t.SampleAt(0).pos), 1e-4f);
      // Every sample within its life; the ribbon no longer than the tip's path over that life.
      float length = 0.0f;
      float sharpest = 0.0f;
      for (int i = 0; i < t.SampleCount(); ++i) {
        EXPECT_LE(Now() - t.SampleAt(i).sampleTimer, t.sampleLife + 1e-6f);
        if (i == 0) continue;
        const Vector3 d = t.SampleAt(i).pos - t.SampleAt(i - 1).pos;
        EXPECT_GE(engine::Magnitude(d), t.MinSampleDistance());
        length += engine::Magnitude(d);
        if (i >= 2) sharpest = std::max(sharpest, engine::Angle(t.SampleAt(i - 1).pos - t.SampleAt(i - 2).pos, d));
      }
      EXPECT_LE(length, TipPathSince(Now() - t.sampleLife - kDelta) * 1.02f) << frame;
      // Smooth: the line mode turns only where the tip turned from one frame to the next, the
      // spline modes never by more than a few degrees (the tip turns about 15 degrees a frame).
      float rawSharpest = 0.0f;
      for (int i = 2; i < t.RawSampleCount(); ++i) {
        rawSharpest = std::max(rawSharpest, engine::Angle(t.RawSampleAt(i - 1).pos - t.RawSampleAt(i - 2).pos,
                                                          t.RawSampleAt(i).pos - t.RawSampleAt(i - 1).pos));
      }
      if (GetParam() == 0) {
        EXPECT_LE(sharpest, rawSharpest + 1.0f) << frame;
      } else {
        EXPECT_LT(sharpest, 4.0f) << frame;
      }
    }
    EXPECT_GE(ribbons, 8);  // the swing's window lasts about a quarter of a second
    EXPECT_EQ(Trail().SampleCount(), 0);
    EXPECT_EQ(Trail().MeshFilter()->GetMesh().VertexCount(), 0);
  }
  EXPECT_EQ(log.Count(engine::LogKind::ERROR), 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, TrailSwingTest, ::testing::Values(0, 1, 2),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::string(info.param == 0 ? "Line" : info.param == 1 ? "CatmullRom" : "Bezier");
                         });

}  // namespace
}  // namespace Daruvex::Effect::test
