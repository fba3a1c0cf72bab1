// Frames of a world whose objects rebuild a ribbon mesh each frame (as trails do) and draw a
// polyline cut at the first obstacle (as sight lines do): time per frame and allocations per
// steady frame (expected 0: the meshes and lines keep their storage).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "FrameLoop.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "framework/foundation/utilities/MeshTools.h"

namespace {

constexpr int kSegments = 30;

// A waving strip of kSegments quads, rebuilt every frame, and a 10-point line towards a wall.
class Ribbon : public engine::Component {
 public:
  float phase = 0.0f;

  void OnCreate() override {
    verts_.resize(2 * (kSegments + 1));
    uvs_.resize(verts_.size());
    for (int i = 0; i < kSegments; ++i) {
      const int a = 2 * i;
      for (int index : {a, a + 1, a + 2, a + 2, a + 1, a + 3}) triangles_.push_back(index);
    }
    line_.resize(10);
  }

  void OnFrame() override {
    phase += 0.05f;
    for (int i = 0; i <= kSegments; ++i) {
      const float x = static_cast<float>(i) * 0.2f;
      const float y = std::sin(phase + x);
      verts_[2 * i] = engine::Vector3(x, y, 0.0f);
      verts_[2 * i + 1] = engine::Vector3(x, y + 0.3f, 0.0f);
      uvs_[2 * i] = engine::Vector2(x, 0.0f);
      uvs_[2 * i + 1] = engine::Vector2(x, 1.0f);
    }
    auto& tools = *Daruvex::Utilities::MeshTools::Instance();
    tools.MakeMesh(GetComponent<engine::MeshFilter>(), verts_, triangles_, uvs_);
    const engine::Vector3 from = GetTransform().Position();
    for (int i = 0; i < 10; ++i) line_[i] = from + engine::Vector3(static_cast<float>(i), std::sin(phase), 0.0f);
    tools.DrawCurve(*GetComponent<engine::LineRenderer>(), line_);
  }

 private:
  std::vector<engine::Vector3> verts_;
  std::vector<engine::Vector2> uvs_;
  std::vector<int> triangles_;
  std::vector<engine::Vector3> line_;
};

void BM_MeshToolsFrame(benchmark::State& state) {
  engine::World world;
  engine::PhysicsWorld::Of(world);
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    auto& o = world.CreateObject("Ribbon");
    o.GetTransform().SetPosition(engine::Vector3(0.0f, 0.0f, 2.0f * static_cast<float>(i)));
    o.AddComponent<engine::MeshFilter>();
    o.AddComponent<engine::LineRenderer>();
    o.AddComponent<Ribbon>();
  }
  auto& wall = world.CreateObject("Wall").AddComponent<engine::BoxCollider>();
  wall.GetTransform().SetPosition(engine::Vector3(6.0f, 0.0f, static_cast<float>(count)));
  wall.SetSize(engine::Vector3(1.0f, 10.0f, 4.0f * static_cast<float>(count)));
  const int64_t frames = bench::RunFrames(state, world, 10);
  state.SetItemsProcessed(frames * count);
}
BENCHMARK(BM_MeshToolsFrame)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
