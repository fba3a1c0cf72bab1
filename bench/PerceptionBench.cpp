// One frame of 30 characters sensing: every one's sight and smell run a pass each frame (in place
// of every 0.2 s), among ten corpses and a few walls, and one of them makes a sound each frame
// that reaches the hearing around it (in bullet time, so no sphere shows; the listeners are
// cleared again, so each event marks them). The highlighted variant shows every sensor volume,
// so each pass also swaps the sensed characters' shaders.
#include <benchmark/benchmark.h>

#include <vector>

#include "FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "game/world/SoundMaker.h"
#include "tests/game/world/SenseFigures.h"

namespace {

using engine::Vector3;

// Makes one sound a frame, from each character in turn, and clears what the last one marked.
class Chatter final : public engine::CopyableComponent<Chatter> {
 public:
  std::vector<worldtest::Figure> figures;
  std::size_t next = 0;
  void OnFrame() override {
    for (const worldtest::Figure& f : figures) f.hear->hearSoundData.soundHeard = false;
    const worldtest::Figure& speaker = figures[next];
    next = (next + 1) % figures.size();
    SoundMaker::Instance()->MakeSound(speaker.npc, speaker.npc->GetTransform().Position(), 10.0f, MakeSoundType::BARK);
  }
};

struct Stage {
  engine::LogCapture quiet{true};
  engine::World world;
  Chatter* chatter = nullptr;

  explicit Stage(bool highlighted) {
    engine::Layers::SetName(12, "Sense");  // as content/build.json names it
    engine::SceneObject& managers = world.CreateObjectAsleep("Managers", nullptr);
    managers.AddComponent<SoundMaker>()._listenerLayerMask = worldtest::SenseMask();
    managers.AddComponent<worldtest::TestBulletTime>().running = true;
    Chatter& chatter = *(this->chatter = &managers.AddComponent<Chatter>());
    world.Awaken(managers);

    for (int i = 0; i < 4; ++i) {
      engine::SceneObject& wall = world.CreateObject("Wall");
      wall.GetTransform().SetPosition(Vector3(static_cast<float>(i) * 8.0f - 12.0f, 1.0f, 2.0f));
      wall.AddComponent<engine::BoxCollider>().SetSize(Vector3(3.0f, 2.0f, 0.3f));
    }
    for (int i = 0; i < 40; ++i) {
      const bool corpse = i >= 30;
      const Vector3 at(static_cast<float>(i % 8) * 4.0f - 14.0f, 0.0f, static_cast<float>(i / 8) * 4.0f - 8.0f);
      worldtest::Figure f = worldtest::MakeSenseFigure(world, corpse ? "Corpse" : "Guard", at);
      f.npc->GetTransform().SetRotation(engine::Euler(0.0f, static_cast<float>(i * 47 % 360), 0.0f));
      if (corpse) {
        f.npc->agentState = AgentState::HIT;
        continue;
      }
      Smell& smell = f.senseCollider->GetSceneObject().AddComponent<Smell>();
      smell.npc = f.npc;
      smell.senseLayerMask = worldtest::SenseMask();
      f.npc->smell = &smell;
      for (AggressiveSensor* sensor : {static_cast<AggressiveSensor*>(f.sight), static_cast<AggressiveSensor*>(&smell)}) {
        sensor->senseInterval = 0.0f;
      }
      chatter.figures.push_back(f);
    }
    world.Step();
    if (highlighted) {
      for (const worldtest::Figure& f : chatter.figures) {
        f.sight->DisplaySensor(true);
        f.npc->smell->DisplaySensor(true);
      }
    }
  }
};

void Run(benchmark::State& state, bool highlighted) {
  Stage stage(highlighted);
  const int64_t frames = bench::RunFrames(state, stage.world, 120);
  state.counters["frames"] = static_cast<double>(frames);
  // What the last passes found, so that a change that senses nothing shows.
  std::size_t seen = 0;
  std::size_t smelled = 0;
  for (const worldtest::Figure& f : stage.chatter->figures) {
    seen += f.sight->senseNpcList.size();
    smelled += f.npc->smell->senseNpcList.size();
  }
  state.counters["seen"] = static_cast<double>(seen);
  state.counters["smelled"] = static_cast<double>(smelled);
}

void BM_Perception30(benchmark::State& state) { Run(state, false); }
BENCHMARK(BM_Perception30)->Unit(benchmark::kMicrosecond);

void BM_Perception30Highlighted(benchmark::State& state) { Run(state, true); }
BENCHMARK(BM_Perception30Highlighted)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
