// Afterimages of a character with two skinned meshes: copies per interval at the meshes' poses,
// the material and shader they take, fading and expiry back into the pools (a full pool lets its
// object go), a copy recycled while its old fade would still run, and no new objects once warm.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "SkinnedBody.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "framework/motion/MotionTrace.h"

namespace Daruvex::Effect::test {
namespace {

using engine::Vector3;

class MotionTraceTest : public ::testing::Test {
 protected:
  MotionTraceTest() {
    character.GetTransform().SetPosition(Vector3(2.0f, 0.0f, 5.0f));
    engine::Transform* torsoBones[] = {&Bone("Hips", character, Vector3(0.0f, 1.0f, 0.0f)),
                                       &Bone("Chest", *hips, Vector3(0.0f, 0.5f, 0.0f))};
    engine::Transform* armBones[] = {&Bone("Arm", *chest, Vector3(0.4f, 0.0f, 0.0f))};
    engine::SceneObject& torso = world.CreateObject("Torso", character.GetTransform());
    engine::SceneObject& arm = world.CreateObject("Sleeve", character.GetTransform());
    arm.GetTransform().SetLocalPosition(Vector3(0.0f, 0.2f, 0.0f));
    torsoSkin = &Daruvex::test::AddSkinnedBody(torso, torsoBones, 0.3f, engine::Color(0.2f, 0.6f, 1.0f, 1.0f));
    armSkin = &Daruvex::test::AddSkinnedBody(arm, armBones, 0.2f, engine::Color(1.0f, 0.3f, 0.1f, 1.0f));
    trace = &world.CreateObject("Trace").AddComponent<MotionTrace>();
    trace->target = &character;
    trace->sampleInterval = 0.1f;
    trace->sampleLife = 0.25f;
  }

  engine::Transform& Bone(const char* name, engine::SceneObject& parent, const Vector3& local) {
    engine::SceneObject& o = world.CreateObject(name, parent.GetTransform());
    o.GetTransform().SetLocalPosition(local);
    if (hips == nullptr) {
      hips = &o;
    } else if (chest == nullptr) {
      chest = &o;
    } else {
      arm = &o;
    }
    return o.GetTransform();
  }
  // Objects the afterimages made that are still alive.
  int Slices() {
    int n = 0;
    for (int i = 0; i < world.ActiveScene().RootCount(); ++i) {
      const engine::SceneObject* o = world.ActiveScene().GetRoot(i);
      if (o != nullptr && !o->IsDestroyed() && o->Name() == "MotionSample") ++n;
    }
    return n;
  }
  static float Alpha(const MotionTrace::MotionSample& s) { return s.Renderer()->SharedMaterial()->color.a; }

  engine::LogCapture log{true};
  engine::World world;
  engine::SceneObject& character = world.CreateObject("Character");
  engine::SceneObject* hips = nullptr;
  engine::SceneObject* chest = nullptr;
  engine::SceneObject* arm = nullptr;
  engine::SkinnedMeshRenderer* torsoSkin = nullptr;
  engine::SkinnedMeshRenderer* armSkin = nullptr;
  MotionTrace* trace = nullptr;
};

TEST_F(MotionTraceTest, EachSkinnedMeshLeavesACopyOfItsPosePerInterval) {
  trace->Play();
  world.Step();
  ASSERT_EQ(trace->Samples().size(), 2u);
  engine::SkinnedMeshRenderer* sources[] = {torsoSkin, armSkin};
  for (std::size_t i = 0; i < 2; ++i) {
    const MotionTrace::MotionSample& s = *trace->Samples()[i];
    const engine::Transform& slice = s.slice->GetTransform();
    const engine::Transform& pose = sources[i]->GetTransform();
    EXPECT_EQ(slice.Position(), pose.Position());
    EXPECT_LT(engine::Angle(slice.Rotation(), pose.Rotation()), 1e-3f);
    engine::Mesh expected;
    sources[i]->BakeMesh(expected);
    EXPECT_EQ(s.ShownMesh()->Vertices(), expected.Vertices());
    EXPECT_EQ(s.slice->GetComponent<engine::MeshFilter>()->SharedMesh(), s.ShownMesh());
    EXPECT_TRUE(s.slice->ActiveSelf());
  }

  // The arm swings: the next copies hold the new pose, the old ones keep theirs.
  const std::vector<Vector3> frozen = trace->Samples()[1]->ShownMesh()->Vertices();
  arm->GetTransform().SetLocalPosition(Vector3(0.4f, 0.3f, 0.2f));
  world.StepFrames(6);  // the next interval
  ASSERT_EQ(trace->Samples().size(), 4u);
  EXPECT_EQ(trace->Samples()[1]->ShownMesh()->Vertices(), frozen);
  EXPECT_NE(trace->Samples()[3]->ShownMesh()->Vertices(), frozen);

  // Stopped: no more copies; the live ones expire back into the pools, hidden.
  trace->Stop();
  world.StepFrames(20);
  EXPECT_TRUE(trace->Samples().empty());
  EXPECT_EQ(trace->PooledSamples(), 4);
  EXPECT_EQ(trace->PooledMeshes(), 4);
  EXPECT_EQ(Slices(), 4);
  for (int i = 0; i < world.ActiveScene().RootCount(); ++i) {
    const engine::SceneObject* o = world.ActiveScene().GetRoot(i);
    if (o->Name() == "MotionSample") {
      EXPECT_FALSE(o->ActiveSelf());
    }
  }
}

TEST_F(MotionTraceTest, CopiesTakeTheTraceMaterialAndShaderWhenSet) {
  auto traceMat = std::make_shared<engine::Material>();
  traceMat->color = engine::Color(0.5f, 1.0f, 0.5f, 1.0f);
  traceMat->shader = "Transparent";
  struct Case {
    const char* name;
    bool withMaterial;
    const char* traceShader;
    engine::Color color;
    const char* shader;
  };
  const Case cases[] = {
      {"neither: the body's own", false, "", engine::Color(0.2f, 0.6f, 1.0f, 1.0f), "Unlit"},
      {"only a shader", false, "Sense", engine::Color(0.2f, 0.6f, 1.0f, 1.0f), "Sense"},
      {"only a material", true, "", engine::Color(0.5f, 1.0f, 0.5f, 1.0f), "Transparent"},
      {"both", true, "Sense", engine::Color(0.5f, 1.0f, 0.5f, 1.0f), "Sense"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    trace->traceMat = c.withMaterial ? traceMat : nullptr;
    trace->traceShader = c.traceShader;
    trace->DoSample(character);
    const MotionTrace::MotionSample& s = *trace->Samples().front();
    const engine::Material* m = s.Renderer()->SharedMaterial();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->shader, c.shader);
    EXPECT_NEAR(m->color.r, c.color.r, 1e-6f);
    EXPECT_NEAR(m->color.g, c.color.g, 1e-6f);
    EXPECT_NEAR(m->color.b, c.color.b, 1e-6f);
    world.StepFrames(30);  // expired: the next case reuses the same copies
    ASSERT_TRUE(trace->Samples().empty());
  }
  // Neither the body's nor the trace's material was touched.
  EXPECT_EQ(torsoSkin->SharedMaterial()->shader, "Unlit");
  EXPECT_EQ(torsoSkin->SharedMaterial()->color.a, 1.0f);
  EXPECT_EQ(traceMat->color.a, 1.0f);
  EXPECT_EQ(traceMat->shader, "Transparent");
}

TEST_F(MotionTraceTest, CopiesFadeOutOverTheirLife) {
  trace->sampleLife = 0.5f;
  trace->sampleInterval = 10.0f;
  trace->Play();
  world.Step();
  const MotionTrace::MotionSample& s = *trace->Samples().front();
  float last = Alpha(s);
  EXPECT_LT(last, 1.0f);
  for (int i = 0; i < 25; ++i) {
    world.Step();
    ASSERT_LT(Alpha(s), last);
    last = Alpha(s);
  }
  EXPECT_LT(last, 0.2f);
  world.StepFrames(10);
  EXPECT_TRUE(trace->Samples().empty());
}

TEST_F(MotionTraceTest, AFullPoolLetsItsCopiesGo) {
  trace->sampleInterval = 0.0f;  // every frame: 2 copies a frame
  trace->sampleLife = 0.2f;
  trace->Play();
  world.StepFrames(12);
  const int live = static_cast<int>(trace->Samples().size());
  EXPECT_GT(live, MotionTrace::kPoolCapacity);
  EXPECT_EQ(Slices(), live);
  trace->Stop();
  world.StepFrames(20);
  EXPECT_EQ(trace->PooledSamples(), MotionTrace::kPoolCapacity);
  EXPECT_EQ(trace->PooledMeshes(), MotionTrace::kPoolCapacity);
  EXPECT_EQ(Slices(), MotionTrace::kPoolCapacity);
}

TEST_F(MotionTraceTest, WithoutATargetNothingPlays) {
  trace->target.Reset();
  trace->Play();
  EXPECT_FALSE(trace->Playing());
  world.StepFrames(10);
  EXPECT_TRUE(trace->Samples().empty());
  EXPECT_EQ(Slices(), 0);
}

TEST_F(MotionTraceTest, CopiesOfACharacterThatIsGoneStillComeBack) {
  trace->Play();
  world.StepFrames(3);
  ASSERT_EQ(trace->Samples().size(), 2u);
  world.Destroy(character);
  world.StepFrames(30);
  EXPECT_TRUE(trace->Samples().empty());
  EXPECT_EQ(trace->PooledSamples(), 2);
  EXPECT_EQ(trace->PooledMeshes(), 2);
}

TEST_F(MotionTraceTest, ARecycledCopyStaysShownUnderUnevenFrames) {
  // A copy every frame, so expired copies come straight back out of the pool. A copy made in a
  // short frame expires (by level time) the frame before its fade would hide it (by the sum of
  // the frames' deltas, its first frame included): the old fade must not hide the new copy.
  trace->sampleInterval = 0.0f;
  trace->sampleLife = 0.1f;
  trace->Play();
  const std::array<float, 5> deltas = {0.005f, 0.03f, 0.03f, 0.03f, 0.03f};
  for (int frame = 0; frame < 100; ++frame) {
    world.Step(deltas[static_cast<std::size_t>(frame % 5)]);
    // This frame's two copies: just shown, at nearly full alpha.
    const std::vector<MotionTrace::MotionSample*>& live = trace->Samples();
    ASSERT_GE(live.size(), 2u);
    for (std::size_t i = live.size() - 2; i < live.size(); ++i) {
      ASSERT_TRUE(live[i]->slice->ActiveSelf()) << "a new copy was hidden at frame " << frame;
      ASSERT_GT(Alpha(*live[i]), 0.5f) << "frame " << frame;
    }
  }
}

TEST_F(MotionTraceTest, ASteadyTrailMakesNoNewObjects) {
  trace->sampleInterval = 0.05f;
  trace->sampleLife = 0.2f;
  trace->Play();
  world.StepFrames(60);
  const int warm = world.ActiveScene().RootCount();
  const int slices = Slices();
  for (int i = 0; i < 10; ++i) {
    world.StepFrames(30);
    EXPECT_EQ(world.ActiveScene().RootCount(), warm);
    EXPECT_EQ(Slices(), slices);
  }
  EXPECT_LE(slices, MotionTrace::kPoolCapacity);
}

}  // namespace
}  // namespace Daruvex::Effect::test
