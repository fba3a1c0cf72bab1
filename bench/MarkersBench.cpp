// One frame of 30 overhead markers over 30 walking characters, a third of them under a roof that
// hides their markers' spots from the watcher, so that those climb: every marker follows its host
// each frame and looks for the height the watcher sees it from.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>

#include "FrameLoop.h"
#include "GameBenchWorld.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/world/ArrowMgr.h"

namespace {

using engine::Vector3;

// Walks its object round a small circle.
class Circler final : public engine::Component {
 public:
  Vector3 centre{0.0f};
  float angle = 0.0f;
  void OnFrame() override {
    angle += GetWorld().GetClock().DeltaTime();
    GetTransform().SetPosition(centre + Vector3(std::cos(angle), 0.0f, std::sin(angle)));
  }
};

struct Stage {
  engine::LogCapture quiet{true};
  engine::World world;

  Stage() {
    auto& content = world.AddSystem<engine::ContentLibrary>(world, std::filesystem::path(VORLAT_SOURCE_DIR) / "content",
                                                            bench::GameTypes());
    content.InstallFallbackCloner();
    engine::SceneObject& managers = world.CreateObjectAsleep("Markers", nullptr);
    ArrowMgr& arrows = managers.AddComponent<ArrowMgr>();
    ArrowData enemy;
    enemy.arrowType = ArrowType::ENEMY;
    enemy.arrowTemplate = content.TemplateObject("ArrowEnemy");
    arrows._arrowTemplates.push_back(enemy);
    world.Awaken(managers);

    engine::SceneObject& watcher = world.CreateObject("Watcher");
    watcher.GetTransform().SetPosition(Vector3(0.0f, 30.0f, -60.0f));
    watcher.AddComponent<engine::SphereCollider>().SetRadius(0.5f);
    arrows.watcher = &watcher.GetTransform();
    // Over the first row of characters, between their markers and the watcher.
    engine::SceneObject& roof = world.CreateObject("Roof");
    roof.GetTransform().SetPosition(Vector3(0.0f, 4.5f, -16.0f));
    roof.AddComponent<engine::BoxCollider>().SetSize(Vector3(60.0f, 0.6f, 8.0f));

    for (int i = 0; i < 30; ++i) {
      engine::SceneObject& host = world.CreateObject("Host");
      Circler& walk = host.AddComponent<Circler>();
      walk.centre = Vector3(static_cast<float>(i % 10) * 5.0f - 22.5f, 0.0f, static_cast<float>(i / 10) * 8.0f - 16.0f);
      walk.angle = static_cast<float>(i);
      arrows.ShowArrow(host, ArrowType::ENEMY, Vector3(0.0f, 3.0f, 0.0f));
    }
  }
};

void BM_Markers30Following(benchmark::State& state) {
  Stage stage;
  bench::RunFrames(state, stage.world, 120);
}
BENCHMARK(BM_Markers30Following)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
