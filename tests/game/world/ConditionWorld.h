#pragma once
// A stage world for the game's behaviour-tree conditions: characters are plain objects with an
// Npc (or the shipped templates), and each condition runs as the one task of a tree read from a
// document, ticked every frame.
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "framework/ai/BehaviorTreeAgent.h"
#include "framework/ai/Task.h"
#include "tests/framework/ai/BtTestTypes.h"
#include "tests/game/world/CombatWorld.h"

namespace worldtest {

class ConditionWorld : public CombatWorld {
 protected:
  using Task = Daruvex::AI::BT::Task;
  using TaskStatus = Daruvex::AI::BT::TaskStatus;

  // A plain character on its own object.
  Npc& Character(const char* name, const engine::Vector3& at = engine::Vector3(0.0f)) {
    engine::SceneObject& o = world.CreateObject(name);
    o.GetTransform().SetPosition(at);
    return o.AddComponent<Npc>();
  }

  // Gives `owner` a tree whose one task is the condition `cls` ("HasCover") with `params` (JSON),
  // restarted at every turn; the node, or null when the document could not be read.
  Task* Condition(engine::SceneObject& owner, const std::string& cls, const std::string& params = "{}") {
    namespace bt = Daruvex::AI::BT;
    const std::string xml = bt::testing::TreeXml(bt::testing::TaskXml("Daruvex.AI.BT." + cls, 0, params), "",
                                             "{\"restartOnTurnCompleted\":true,\"shareVariableNames\":[]}");
    auto& agent = owner.AddComponent<bt::BehaviorTreeAgent>(std::make_shared<bt::BehaviorTreeAsset>(xml));
    bt::BehaviorTree* tree = agent.Tree();
    return tree != nullptr && tree->Tasks().size() > 1 ? tree->Tasks()[1].get() : nullptr;
  }
  Task* Condition(engine::Component& owner, const std::string& cls, const std::string& params = "{}") {
    return Condition(owner.GetSceneObject(), cls, params);
  }

  // The node's answer after one more frame.
  TaskStatus Tick(const Task& node) {
    world.Step();
    return node.Status();
  }
  bool Holds(const Task& node) { return Tick(node) == TaskStatus::SUCCESS; }

  // The logic object of a condition node of class Node.
  template <class Node>
  static auto& Logic(Task& node) {
    return *dynamic_cast<Node&>(node).taskParams;
  }

  // Parameter texts.
  static std::string Named(const std::string& path) { return "{\"_dynamic\":false,\"name\":\"0:" + path + "\"}"; }
  static std::string Dynamic(const std::string& name) { return "{\"_dynamic\":true,\"name\":\"" + name + "\"}"; }
  static std::string NamedList(std::initializer_list<const char*> paths) {
    std::string s = "[";
    for (const char* p : paths) s += (s.size() > 1 ? "," : "") + Named(p);
    return s + "]";
  }

  float Now() const { return world.GetClock().TimeSinceSceneLoad(); }
  int ErrorsWith(const char* fragment) const { return log.CountContaining(engine::LogKind::ERROR, fragment); }
};

}  // namespace worldtest
