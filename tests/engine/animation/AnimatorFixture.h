/*
 * Builds small controllers from plain values and records which behaviour hooks the animator calls,
 * and in which order. A test makes states, transitions and parameters with the free functions,
 * puts them in a controller and passes it to Use. Watch has to come before Use, because Use moves
 * the controller away. Watched states all write to the fixture's one journal, so its lines show
 * the order across states.
 */
#pragma once
// Controllers built in code and a behaviour that journals its hooks, for the animator tests.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorHash.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/core/World.h"

namespace test {

struct HookJournal {
  std::vector<std::string> lines;
  void Clear() { lines.clear(); }
};

// Writes "<id>:enter", "<id>:update", "<id>:exit" and "<id>:move" with the layer for non-zero layers.
class JournalBehaviour : public engine::StateBehaviour {
 public:
  // Keeps a reference to the journal, which must therefore outlive the behaviour.
  JournalBehaviour(HookJournal& j, std::string id) : journal_(j), id_(std::move(id)) {}
  void OnEnter(engine::Animator&, const engine::StateInfo& info, int) override {
    lastInfo = info;
    Add("enter");
  }
  void OnUpdate(engine::Animator&, const engine::StateInfo& info, int) override {
    lastInfo = info;
    Add("update");
  }
  void OnExit(engine::Animator&, const engine::StateInfo& info, int) override {
    lastInfo = info;
    Add("exit");
  }
  void OnMove(engine::Animator&, const engine::StateInfo&, int) override { Add("move"); }
  // Overwritten on enter, update and exit; a move leaves it as it was.
  engine::StateInfo lastInfo;

 private:
  void Add(const char* what) { journal_.lines.push_back(id_ + ":" + what); }
  HookJournal& journal_;
  std::string id_;
};

// The clip name follows from the state's name: "Idle" plays "IdleClip".
inline engine::AnimatorState MakeState(std::string name, float length = 1.0f, bool loop = false) {
  engine::AnimatorState s;
  s.name = std::move(name);
  s.clipName = s.name + "Clip";
  s.clipLength = length;
  s.loop = loop;
  return s;
}

inline engine::AnimatorTransition OnTrigger(std::string dest, std::string trigger, float duration = 0.0f) {
  engine::AnimatorTransition t;
  t.destination = std::move(dest);
  t.conditions.push_back({engine::ConditionMode::IF, std::move(trigger), 0.0f});
  t.duration = duration;
  return t;
}

// Adds no conditions, so the exit time is the only requirement set here.
inline engine::AnimatorTransition AtExitTime(std::string dest, float exitTime, float duration = 0.0f) {
  engine::AnimatorTransition t;
  t.destination = std::move(dest);
  t.hasExitTime = true;
  t.exitTime = exitTime;
  t.duration = duration;
  return t;
}

inline engine::AnimatorParameter Param(std::string name, engine::AnimatorParameterKind kind) {
  engine::AnimatorParameter p;
  p.name = std::move(name);
  p.kind = kind;
  return p;
}

// A world stepping 1/8 s frames (exact in binary) and one object with an animator.
class AnimatorTest : public ::testing::Test {
 protected:
  // Eight steps of 0.125 make exactly 1 s, so times can be compared without rounding drift.
  AnimatorTest() {
    world.SetFrameDelta(0.125f);
    animator = &world.CreateObject("Guard").AddComponent<engine::Animator>();
  }

  // Adds a journalling behaviour with id `id` to the state.
  void Watch(engine::AnimatorState& state, const std::string& id) {
    // The factory copies `id` but captures the fixture by pointer, so every instance it makes
    // writes to the same `hooks`.
    state.behaviours.push_back({"JournalBehaviour", [this, id] {
                                  return std::make_unique<JournalBehaviour>(hooks, id);
                                }});
  }

  void Use(engine::AnimatorController c) {
    animator->SetController(std::make_shared<engine::AnimatorController>(std::move(c)));
  }

  // StateInfo is asked name by name, so a state missing from this list reads as "?". Add new state
  // names here.
  std::string Current(int layer = 0) const {
    const engine::StateInfo info = animator->GetCurrentStateInfo(layer);
    for (const char* n : {"Idle", "Walk", "Run", "Jump", "Land", "Hit", "Aim", "Null", "Fire", "A", "B", "C"}) {
      if (info.IsName(n)) return n;
    }
    return "?";
  }

  // Declared before `world` so that it is destroyed after it: behaviours living in the world refer
  // to this journal.
  HookJournal hooks;
  engine::World world;
  engine::Animator* animator = nullptr;
};

}  // namespace test
