// Whole frames of characters swinging through the animation proxies, some leaving ribbon trails:
// time per frame and heap allocations per steady frame (expected 0: trails keep their samples and
// arrays, proxies and players reuse their states).
//
// BM_ProxiesAndTrails/characters/trails: two of three characters swing an arm of two bones posed
// by the rig's bone clips through an animator proxy (with a speed table), the third a
// clip-player arm through a clip-player proxy; each swings every 1.5 s, a trail on the first
// `trails` sword tips. BM_PosedRigsAndTrails: whole humanoid rigs posed the same way.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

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

void AddTrail(engine::SceneObject& character, Anim::AnimProxy& proxy, engine::SceneObject& tip, const char* clip) {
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
}

struct Setup {
  engine::TypeRegistry types;
  engine::World world;
  engine::ContentLibrary& library;
  Setup() : library(world.AddSystem<engine::ContentLibrary>(world, VORLAT_SOURCE_DIR "/content", types)) {
    engine::RegisterAnimationTypes(types);
    engine::RegisterRenderTypes(types);
  }
};

void Swing(engine::SceneObject& character, Anim::AnimProxy& proxy, const char* clip, int i) {
  auto& swinger = character.AddComponent<Swinger>();
  swinger.proxy = proxy;
  swinger.clip = clip;
  swinger.timer = kPeriod * static_cast<float>(i % 10) / 10.0f;
}

void BM_ProxiesAndTrails(benchmark::State& state) {
  Setup s;
  auto controller = SwingController(engine::AnimationSystem::Of(s.world));
  auto swing = SwingClip();
  const int characters = static_cast<int>(state.range(0));
  const int trails = static_cast<int>(state.range(1));
  for (int i = 0; i < characters; ++i) {
    engine::SceneObject& o = s.world.CreateObject("Character");
    o.GetTransform().SetPosition(Vector3(2.0f * static_cast<float>(i), 0.0f, 0.0f));
    engine::SceneObject& upper = s.world.CreateObject("UpperArm", o.GetTransform());
    upper.GetTransform().SetLocalPosition(Vector3(0.22f, 1.58f, 0.0f));
    engine::SceneObject& lower = s.world.CreateObject("LowerArm", upper.GetTransform());
    lower.GetTransform().SetLocalPosition(Vector3(0.0f, -0.29f, 0.0f));
    engine::SceneObject& tip = Sword(s.world, lower.GetTransform());
    Anim::AnimProxy* proxy = nullptr;
    const char* clip = nullptr;
    if (i % 3 != 2) {
      auto& animator = o.AddComponent<engine::Animator>();
      for (const auto& [bone, t] : {std::pair{"RightUpperArm", &upper}, std::pair{"RightLowerArm", &lower}}) {
        engine::BoneMapEntry e;
        e.bone = bone;
        e.transform = t->GetTransform();
        animator.boneMap.push_back(e);
      }
      animator.RefreshBones();
      animator.SetController(controller);
      auto& p = o.AddComponent<Anim::AnimatorProxy>();
      p.animator = animator;
      Anim::AnimatorSpeedData fast;
      fast.clip = "Throw";
      fast.speed = 1.25f;
      p.speeds.push_back(fast);
      proxy = &p;
      clip = "Throw";
    } else {
      auto& player = o.AddComponent<engine::ClipPlayer>();
      player.playAutomatically = false;
      player.AddClip(swing);
      auto& p = o.AddComponent<Anim::AnimationProxy>();
      p.animation = player;
      proxy = &p;
      clip = "Swing";
    }
    Swing(o, *proxy, clip, i);
    if (i < trails) AddTrail(o, *proxy, tip, clip);
  }
  // Warm: three swings each, every trail at its longest ribbon.
  const int64_t frames = bench::RunFrames(state, s.world, 300);
  state.SetItemsProcessed(frames * characters);
}
BENCHMARK(BM_ProxiesAndTrails)->Args({30, 10})->Args({30, 0})->Unit(benchmark::kMicrosecond);

void BM_PosedRigsAndTrails(benchmark::State& state) {
  Setup s;
  auto controller = SwingController(engine::AnimationSystem::Of(s.world));
  const int characters = static_cast<int>(state.range(0));
  const int trails = static_cast<int>(state.range(1));
  for (int i = 0; i < characters; ++i) {
    engine::SceneObject* rig = s.library.InstantiateTemplate("HumanoidRig");
    if (rig == nullptr) {
      state.SkipWithError("no HumanoidRig template");
      return;
    }
    rig->GetTransform().SetPosition(Vector3(2.0f * static_cast<float>(i), 0.0f, 0.0f));
    auto* animator = rig->GetComponent<engine::Animator>();
    animator->SetController(controller);
    auto& proxy = rig->AddComponent<Anim::AnimatorProxy>();
    proxy.animator = *animator;
    engine::SceneObject& tip = Sword(s.world, *animator->GetBoneTransform(engine::HumanBone::RIGHT_HAND));
    Swing(*rig, proxy, "Throw", i);
    if (i < trails) AddTrail(*rig, proxy, tip, "Throw");
  }
  const int64_t frames = bench::RunFrames(state, s.world, 300);
  state.SetItemsProcessed(frames * characters);
}
BENCHMARK(BM_PosedRigsAndTrails)->Args({30, 10})->Args({30, 0})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
