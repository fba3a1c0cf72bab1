// One animation step of many characters: animators cycling through states with behaviours that set
// parameters, and clip players blending looping clips on their children; and whole frames of the
// content's humanoid rigs posed by two layers of bone clips that keep cross-fading.
#include <benchmark/benchmark.h>

#include <memory>

#include "FrameLoop.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorHash.h"
#include "engine/animation/BoneClip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/World.h"
#include "engine/render/RenderTypes.h"

namespace {

// Sets a float every update and a trigger every few, as the game's aiming behaviours do.
class Aimer : public engine::StateBehaviour {
 public:
  void OnUpdate(engine::Animator& a, const engine::StateInfo& info, int) override {
    a.SetFloat(kAngle, info.normalizedTime);
    // Fires on updates 7, 14, 21 and so on of this instance; the trigger is the condition that
    // moves the base layer from Idle to Shoot.
    if (++updates_ % 7 == 0) a.SetTrigger(kShoot);
    // Layer 1 has `Null` as its single state, so this asks for the state the layer already has, at
    // the cost of a Play call per update.
    a.Play(kNull, 1);
  }

 private:
  // Hashed once for the program, so that the updates pass ints instead of strings.
  static inline const int kAngle = engine::AnimatorHash("VerticalAngleToTarget");
  static inline const int kShoot = engine::AnimatorHash("Shoot");
  static inline const int kNull = engine::AnimatorHash("Null");
  int updates_ = 0;
};

// Two layers: the base moves from Idle to Shoot when the trigger is set and returns at Shoot's
// exit time, with no condition; the upper layer holds one state without a clip. Transitions name
// their destination by text, so a renamed state must be renamed there as well.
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
  // The states are copied in here, so their transitions and behaviours have to be added before
  // this line.
  base.states = {idle, shoot};
  engine::AnimatorLayer upper;
  upper.name = "Shoot";
  engine::AnimatorState null;
  null.name = "Null";
  upper.states = {null};
  c->layers = {base, upper};
  return c;
}

// Paths lead from the object with the player to its children and must match the names
// BM_AnimationFrame gives them. The amplitude scales both curves: 1 takes the rotation curve to
// 90, 2 to 180.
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
  // One item is one character for one frame, so the rate can be compared across character counts.
  state.SetItemsProcessed(frames * characters);
}
BENCHMARK(BM_AnimationFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Base layer: idle, walk, run, walk and back; the upper body aims, shoots, aims and reloads. Every
// state leaves at its exit time through a cross-fade, so some layer is always fading.
std::shared_ptr<const engine::AnimatorController> MakeCrowdController(engine::AnimationSystem& clips) {
  auto state = [&](const char* name, const char* clip, bool loop, const char* next, float fade) {
    engine::AnimatorState s;
    s.name = name;
    s.motion = clips.LoadBoneClip(std::string("Clips/Humanoid/") + clip);
    // A clip that fails to load leaves a length of 1, so the state still has a duration.
    s.clipLength = s.motion ? s.motion->Length() : 1.0f;
    s.loop = loop;
    engine::AnimatorTransition t;
    t.destination = next;
    t.hasExitTime = true;
    // A looping state gets twice the exit time of one that plays once.
    t.exitTime = loop ? 2.0f : 1.0f;
    t.duration = fade;
    s.transitions.push_back(t);
    return s;
  };
  auto c = std::make_shared<engine::AnimatorController>();
  engine::AnimatorLayer base;
  base.name = "Base";
  // A ring by name: Idle, Walk, Run, Slow and back to Idle. Slow plays the Walk clip under its own
  // name because each state has one way out here, and Walk already leads to Run.
  base.states = {state("Idle", "Idle", true, "Walk", 0.3f), state("Walk", "Walk", true, "Run", 0.3f),
                 state("Run", "Run", true, "Slow", 0.3f), state("Slow", "Walk", true, "Idle", 0.3f)};
  engine::AnimatorLayer upper;
  upper.name = "Shoot";
  upper.defaultWeight = 1.0f;
  // The mask names spine, chest, neck, head and both arms, and leaves out hips and legs.
  upper.boneMask = {engine::HumanBone::SPINE,          engine::HumanBone::CHEST,          engine::HumanBone::NECK,
                    engine::HumanBone::HEAD,           engine::HumanBone::LEFT_UPPER_ARM, engine::HumanBone::LEFT_LOWER_ARM,
                    engine::HumanBone::LEFT_HAND,      engine::HumanBone::RIGHT_UPPER_ARM,
                    engine::HumanBone::RIGHT_LOWER_ARM, engine::HumanBone::RIGHT_HAND};
  // Aim, Shoot, Steady, Reload and back to Aim; Steady is the Aim clip marked as not looping,
  // which gives it the shorter exit time.
  upper.states = {state("Aim", "Aim", true, "Shoot", 0.1f), state("Shoot", "Shoot", false, "Steady", 0.1f),
                  state("Steady", "Aim", false, "Reload", 0.2f), state("Reload", "Reload", false, "Aim", 0.2f)};
  c->layers = {base, upper};
  return c;
}

void BM_PosedCharacters(benchmark::State& state) {
  // Declared before the world, so it outlives the library that is given it.
  engine::TypeRegistry types;
  engine::RegisterAnimationTypes(types);
  engine::RegisterRenderTypes(types);
  engine::World world;
  auto& library = world.AddSystem<engine::ContentLibrary>(world, VORLAT_SOURCE_DIR "/content", types);
  auto controller = MakeCrowdController(engine::AnimationSystem::Of(world));
  const int characters = static_cast<int>(state.range(0));
  for (int i = 0; i < characters; ++i) {
    engine::SceneObject* rig = library.InstantiateTemplate("HumanoidRig");
    if (rig == nullptr) {
      state.SkipWithError("no HumanoidRig template");
      // SkipWithError only marks the run as failed; the function must still return by itself.
      return;
    }
    auto* animator = rig->GetComponent<engine::Animator>();
    animator->SetController(controller);
    // Each starts somewhere else in the cycles.
    animator->Play(controller->layers[0].states[i % 4].name, 0, 0.37f * static_cast<float>(i % 5));
    // Base state i % 4 and upper state (i / 4) % 4 give 16 pairs, all met within 30 characters.
    // For i = 6 that is Run at offset 0.37 with Shoot at 0.
    animator->Play(controller->layers[1].states[(i / 4) % 4].name, 1, 0.21f * static_cast<float>(i % 3));
  }
  const int64_t frames = bench::RunFrames(state, world, 30);
  state.SetItemsProcessed(frames * characters);
}
BENCHMARK(BM_PosedCharacters)->Arg(30)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
