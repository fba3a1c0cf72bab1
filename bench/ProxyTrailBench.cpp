// Whole frames of characters swinging through the animation proxies, some leaving ribbon trails:
// time per frame and heap allocations per steady frame (expected 0: trails keep their samples and
// arrays, proxies and players reuse their states).
//
// Two of three characters swing through an animator proxy (with a speed table), the third
// through a clip-player proxy; each swings every 1.5 s. The first `trails` animator-driven
// characters carry a ribbon on their sword's tip and swing in step, so that their ribbons live
// in the same frames.
//
// BM_ProxiesAndTrails/characters/trails: arms of two bones (the rig's bone clips through the
//   animator, a clip of the clip player), every frame of the swings: a ribbon lives in about one
//   frame of six.
// BM_ProxiesAndLiveTrails/characters/trails: the same, timed only over the frames in which every
//   ribbon is sampling and drawn (the time column is per such frame; max_live_us the worst one).
// BM_PosedRigsAndTrails, BM_PosedRigsAndLiveTrails: whole humanoid rigs posed the same way.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "FrameLoop.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/animation/Animator.h"
#include "engine/animation/BoneClip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/RenderTypes.h"
#include "framework/motion/AnimationProxy.h"
#include "framework/motion/AnimatorProxy.h"
#include "framework/motion/TrailMgr.h"

namespace {

using engine::Vector3;
namespace Anim = Daruvex::Anim;
namespace Effect = Daruvex::Effect;

constexpr float kPeriod = 1.5f;

// Plays the swing through the proxy every kPeriod seconds, from its own phase on.
class Swinger : public engine::Component {
 public:
  engine::Ref<Anim::AnimProxy> proxy;
  std::string clip;
  float timer = 0.0f;
  void OnFrame() override {
    timer -= GetWorld().GetClock().DeltaTime();
    if (timer > 0.0f) return;
    timer += kPeriod;
    if (Anim::AnimProxy* p = proxy.Get()) p->Play(clip, 0.1f);
  }
};

std::shared_ptr<const engine::AnimatorController> SwingController(engine::AnimationSystem& clips) {
  auto state = [&](const char* name, bool loop) {
    engine::AnimatorState s;
    s.name = name;
    s.motion = clips.LoadBoneClip(std::string("Clips/Humanoid/") + name);
    s.clipLength = s.motion ? s.motion->Length() : 1.0f;
    s.loop = loop;
    return s;
  };
  engine::AnimatorState throwing = state("Throw", false);
  engine::AnimatorTransition back;
  back.destination = "Idle";
  back.hasExitTime = true;
  back.duration = 0.2f;
  throwing.transitions.push_back(back);
  auto c = std::make_shared<engine::AnimatorController>();
  engine::AnimatorLayer base;
  base.name = "Base";
  base.states = {state("Idle", true), throwing};
  c->layers = {base};
  return c;
}

// The clip player's swing: the upper arm over the head and forward again.
std::shared_ptr<const engine::MotionClip> SwingClip() {
  auto c = std::make_shared<engine::MotionClip>();
  c->name = "Swing";
  c->length = 1.1f;
  c->wrapMode = engine::ClipWrapMode::ONCE;
  engine::ClipCurve rot;
  rot.path = "UpperArm";
  rot.target = engine::ClipCurveTarget::LOCAL_ROTATION;
  rot.x = engine::AnimationCurve(
      {{0.0f, 0.0f, 0.0f, 0.0f}, {0.35f, -200.0f, 0.0f, 0.0f}, {0.55f, -80.0f, 0.0f, 0.0f}, {1.1f, 0.0f, 0.0f, 0.0f}});
  c->curves = {rot};
  return c;
}

// A sword of a tip on `hand`, 0.9 below it, its forward axis along the blade.
engine::SceneObject& Sword(engine::World& world, engine::Transform& hand) {
  engine::SceneObject& tip = world.CreateObject("Tip", hand);
  tip.GetTransform().SetLocalPosition(Vector3(0.0f, -0.9f, 0.0f));
  tip.GetTransform().SetLocalRotation(engine::Euler(Vector3(90.0f, 0.0f, 0.0f)));
  return tip;
}

const Effect::TrailData& AddTrail(engine::SceneObject& character, Anim::AnimProxy& proxy, engine::SceneObject& tip,
                                  const char* clip) {
  auto& mgr = character.AddComponent<Effect::TrailMgr>();
  mgr._animProxy = proxy;
  Effect::TrailData d;
  d.trail = tip;
  d.clip = clip;
  Effect::SampleClipNormalizedTime window;
  window.startNormalizedTime = 0.36f;
  window.stopNormalizedTime = 0.5f;
  d.clipNormalizedTimes = {window};
  mgr._trailConfigList.push_back(d);
  return mgr._trailConfigList.back();
}

struct Setup {
  engine::TypeRegistry types;
  engine::World world;
  engine::ContentLibrary& library;
  std::vector<const Effect::TrailData*> trails;
  Setup() : library(world.AddSystem<engine::ContentLibrary>(world, VORLAT_SOURCE_DIR "/content", types)) {
    engine::RegisterAnimationTypes(types);
    engine::RegisterRenderTypes(types);
  }
  // Whether every trail's window is open and its ribbon drawn.
  bool AllLive() const {
    for (const Effect::TrailData* t : trails) {
      if (!t->clipNormalizedTimes[0].sampling || t->SampleCount() < 2) return false;
    }
    return !trails.empty();
  }
};

void Swing(engine::SceneObject& character, Anim::AnimProxy& proxy, const char* clip, float phase) {
  auto& swinger = character.AddComponent<Swinger>();
  swinger.proxy = proxy;
  swinger.clip = clip;
  swinger.timer = kPeriod * phase;
}

Anim::AnimatorProxy& SpeedTableProxy(engine::SceneObject& o, engine::Animator& animator) {
  auto& p = o.AddComponent<Anim::AnimatorProxy>();
  p.animator = animator;
  Anim::AnimatorSpeedData fast;
  fast.clip = "Throw";
  fast.speed = 1.25f;
  p.speeds.push_back(fast);
  return p;
}

// Arms of two bones on 30 characters (see the top of the file).
void BuildArms(Setup& s, int characters, int trails) {
  auto controller = SwingController(engine::AnimationSystem::Of(s.world));
  auto swing = SwingClip();
  int trailed = 0;
  for (int i = 0; i < characters; ++i) {
    engine::SceneObject& o = s.world.CreateObject("Character");
    o.GetTransform().SetPosition(Vector3(2.0f * static_cast<float>(i), 0.0f, 0.0f));
    engine::SceneObject& upper = s.world.CreateObject("UpperArm", o.GetTransform());
    upper.GetTransform().SetLocalPosition(Vector3(0.22f, 1.58f, 0.0f));
    engine::SceneObject& lower = s.world.CreateObject("LowerArm", upper.GetTransform());
    lower.GetTransform().SetLocalPosition(Vector3(0.0f, -0.29f, 0.0f));
    engine::SceneObject& tip = Sword(s.world, lower.GetTransform());
    const float phase = static_cast<float>(i % 10) / 10.0f;
    if (i % 3 == 2) {
      auto& player = o.AddComponent<engine::ClipPlayer>();
      player.playAutomatically = false;
      player.AddClip(swing);
      auto& p = o.AddComponent<Anim::AnimationProxy>();
      p.animation = player;
      Swing(o, p, "Swing", phase);
      continue;
    }
    auto& animator = o.AddComponent<engine::Animator>();
    for (const auto& [bone, t] : {std::pair{"RightUpperArm", &upper}, std::pair{"RightLowerArm", &lower}}) {
      engine::BoneMapEntry e;
      e.bone = bone;
      e.transform = t->GetTransform();
      animator.boneMap.push_back(e);
    }
    animator.RefreshBones();
    animator.SetController(controller);
    Anim::AnimatorProxy& p = SpeedTableProxy(o, animator);
    const bool withTrail = trailed < trails;
    Swing(o, p, "Throw", withTrail ? 0.0f : phase);
    if (withTrail) {
      s.trails.push_back(&AddTrail(o, p, tip, "Throw"));
      ++trailed;
    }
  }
}

// Whole humanoid rigs; false without the rig's template.
bool BuildRigs(Setup& s, int characters, int trails) {
  auto controller = SwingController(engine::AnimationSystem::Of(s.world));
  for (int i = 0; i < characters; ++i) {
    engine::SceneObject* rig = s.library.InstantiateTemplate("HumanoidRig");
    if (rig == nullptr) return false;
    rig->GetTransform().SetPosition(Vector3(2.0f * static_cast<float>(i), 0.0f, 0.0f));
    auto* animator = rig->GetComponent<engine::Animator>();
    animator->SetController(controller);
    Anim::AnimatorProxy& proxy = SpeedTableProxy(*rig, *animator);
    engine::SceneObject& tip = Sword(s.world, *animator->GetBoneTransform(engine::HumanBone::RIGHT_HAND));
    const bool withTrail = i < trails;
    Swing(*rig, proxy, "Throw", withTrail ? 0.0f : static_cast<float>(i % 10) / 10.0f);
    if (withTrail) s.trails.push_back(&AddTrail(*rig, proxy, tip, "Throw"));
  }
  return true;
}

bool Build(benchmark::State& state, Setup& s, bool rigs) {
  const int characters = static_cast<int>(state.range(0));
  const int trails = static_cast<int>(state.range(1));
  if (!rigs) {
    BuildArms(s, characters, trails);
  } else if (!BuildRigs(s, characters, trails)) {
    state.SkipWithError("no HumanoidRig template");
    return false;
  }
  return true;
}

// Every frame of the swings. Warm: three swings each, every trail at its longest ribbon.
void RunAllFrames(benchmark::State& state, bool rigs) {
  Setup s;
  if (!Build(state, s, rigs)) return;
  const int64_t frames = bench::RunFrames(state, s.world, 300);
  state.SetItemsProcessed(frames * state.range(0));
}

// Only the frames in which every ribbon lives: each iteration steps to the next such run of
// frames (untimed) and reports the mean time of its frames.
void RunLiveFrames(benchmark::State& state, bool rigs) {
  Setup s;
  if (!Build(state, s, rigs)) return;
  if (s.trails.empty()) {
    state.SkipWithError("no trails");
    return;
  }
  s.world.StepFrames(300);
  uint64_t allocations = 0;
  int64_t liveFrames = 0;
  double worst = 0.0;
  for (auto _ : state) {
    for (int guard = 0; guard < 1000 && !s.AllLive(); ++guard) s.world.Step();
    double seconds = 0.0;
    int frames = 0;
    while (s.AllLive()) {
      const uint64_t before = bench::AllocationCount();
      const auto start = std::chrono::steady_clock::now();
      s.world.Step();
      const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      if (!s.AllLive()) break;  // the window closed in this frame
      allocations += bench::AllocationCount() - before;
      seconds += took;
      worst = std::max(worst, took);
      ++frames;
    }
    if (frames == 0) {
      state.SkipWithError("the ribbons never live together");
      return;
    }
    state.SetIterationTime(seconds / frames);
    liveFrames += frames;
  }
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(liveFrames);
  state.counters["live_frames"] = static_cast<double>(liveFrames);
  state.counters["max_live_us"] = worst * 1e6;
}

void BM_ProxiesAndTrails(benchmark::State& state) { RunAllFrames(state, false); }
void BM_ProxiesAndLiveTrails(benchmark::State& state) { RunLiveFrames(state, false); }
void BM_PosedRigsAndTrails(benchmark::State& state) { RunAllFrames(state, true); }
void BM_PosedRigsAndLiveTrails(benchmark::State& state) { RunLiveFrames(state, true); }

BENCHMARK(BM_ProxiesAndTrails)->Args({30, 10})->Args({30, 0})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProxiesAndLiveTrails)->Args({30, 10})->Iterations(40)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PosedRigsAndTrails)->Args({30, 10})->Args({30, 0})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PosedRigsAndLiveTrails)->Args({30, 10})->Iterations(40)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
