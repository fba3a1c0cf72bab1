// One animation step of many characters: animators cycling through states with behaviours that set
// parameters, and clip players blending looping clips on their children.
#include <benchmark/benchmark.h>

#include <memory>

#include "FrameLoop.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorHash.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/World.h"

namespace {

// Sets a float every update and a trigger every few, as the game's aiming behaviours do.
class Aimer : public engine::StateBehaviour {
 public:
  void OnUpdate(engine::Animator& a, const engine::StateInfo& info, int) override {
    a.SetFloat(kAngle, info.normalizedTime);
    if (++updates_ % 7 == 0) a.SetTrigger(kShoot);
    a.Play(kNull, 1);
  }

 private:
  static inline const int kAngle = engine::AnimatorHash("VerticalAngleToTarget");
  static inline const int kShoot = engine::AnimatorHash("Shoot");
  static inline const int kNull = engine::AnimatorHash("Null");
  int updates_ = 0;
};

std::shared_ptr<const engine::AnimatorController> MakeController() {
  auto c = std::make_shared<engine::AnimatorController>();
  c->parameters = {{"VerticalAngleToTarget", engine::AnimatorParameterKind::FLOAT},
                   {"Shoot", engine::AnimatorParameterKind::TRIGGER}};
  engine::AnimatorLayer base;
  base.name = "Base";
  engine::AnimatorState idle;
  idle.name = "Idle";
  idle.clipLength = 1.0f;
  idle.loop = true;
  idle.behaviours.push_back({"Aimer", [] { return std::make_unique<Aimer>(); }});
  engine::AnimatorTransition toShoot;
  toShoot.destination = "Shoot";
  toShoot.conditions.push_back({engine::ConditionMode::IF, "Shoot", 0.0f});
  toShoot.duration = 0.1f;
  idle.transitions.push_back(toShoot);
  engine::AnimatorState shoot;
  shoot.name = "Shoot";
  shoot.clipLength = 0.3f;
  engine::AnimatorTransition back;
  back.destination = "Idle";
  back.hasExitTime = true;
  back.duration = 0.05f;
  shoot.transitions.push_back(back);
  base.states = {idle, shoot};
  engine::AnimatorLayer upper;
  upper.name = "Shoot";
  engine::AnimatorState null;
  null.name = "Null";
  upper.states = {null};
  c->layers = {base, upper};
  return c;
}

std::shared_ptr<const engine::MotionClip> MakeClip(const char* name, float amplitude) {
  auto c = std::make_shared<engine::MotionClip>();
  c->name = name;
  c->wrapMode = engine::ClipWrapMode::LOOP;
  engine::ClipCurve pos;
  pos.path = "Arm";
  pos.y = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, amplitude);
  engine::ClipCurve rot;
  rot.path = "Arm/Hand";
  rot.target = engine::ClipCurveTarget::LOCAL_ROTATION;
  rot.z = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 90.0f * amplitude);
  c->curves = {pos, rot};
  return c;
}

void BM_AnimationFrame(benchmark::State& state) {
  engine::World world;
  const int characters = static_cast<int>(state.range(0));
  auto controller = MakeController();
  auto walk = MakeClip("Walk", 1.0f);
  auto wave = MakeClip("Wave", 2.0f);
  for (int i = 0; i < characters; ++i) {
    auto& o = world.CreateObject("Npc");
    auto& arm = world.CreateObject("Arm", o.GetTransform());
    world.CreateObject("Hand", arm.GetTransform());
    o.AddComponent<engine::Animator>().SetController(controller);
    auto& player = o.AddComponent<engine::ClipPlayer>();
    player.AddClip(walk);
    player.AddClip(wave)->SetLayer(1);
    player.Play("Walk");
    player.Blend("Wave", 0.5f, 0.2f);
  }
  const int64_t frames = bench::RunFrames(state, world, 30);  // warm: states entered, bindings built
  state.SetItemsProcessed(frames * characters);
}
BENCHMARK(BM_AnimationFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
