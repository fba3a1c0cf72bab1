#pragma once
// The player's world with overhead markers, for the game's behaviour-tree actions: characters
// made from the game's "Soldier" template carry a tree read from a document (their own tree
// switched off), ticked once after each frame by the test, so that what an action set on the
// animator can be read before the next frame uses it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "PlayerWorld.h"
#include "engine/animation/Animator.h"
#include "framework/ai/BehaviorTree.h"
#include "framework/ai/BehaviorTreeAgent.h"
#include "framework/ai/BehaviorTreeAsset.h"
#include "game/world/ArrowMgr.h"
#include "tests/framework/ai/BtTestTypes.h"

namespace worldtest {

// A tree of one action under the entry; `restart` begins a new turn after each completed one.
inline std::string ActionDoc(const std::string& cls, const std::string& params = "{}", bool restart = false) {
  return Daruvex::AI::BT::testing::TreeXml(
      Daruvex::AI::BT::testing::TaskXml(cls, 0, params), "",
      std::string("{\"restartOnTurnCompleted\":") + (restart ? "true" : "false") + ",\"shareVariableNames\":[]}");
}
// A scene object named by scene path, as documents name them.
inline std::string Named(const std::string& path) { return "{\"_dynamic\":false,\"name\":\"0:" + path + "\"}"; }

class BtActionsWorld : public PlayerWorld {
 protected:
  using Status = Daruvex::AI::BT::TaskStatus;

  BtActionsWorld() {
    engine::SceneObject& o = world.CreateObjectAsleep("Arrows", nullptr);
    arrows = &o.AddComponent<ArrowMgr>();
    for (auto [type, name] : {std::pair{ArrowType::ENEMY, "ArrowEnemy"}, std::pair{ArrowType::ALERT, "ArrowAlert"},
                              std::pair{ArrowType::TIMER, "ArrowTimer"}}) {
      ArrowData data;
      data.arrowType = type;
      data.arrowTemplate = content.TemplateObject(name);
      arrows->_arrowTemplates.push_back(data);
    }
    world.Awaken(o);
    MakePlayer();
  }

  // A soldier at `at` facing +z that runs the document `xml`.
  Npc& Soldier(const std::string& xml, const engine::Vector3& at = engine::Vector3(0.0f)) {
    engine::SceneObject& o = Spawn("Soldier", at);
    o.GetComponent<Daruvex::AI::BT::BehaviorTreeAgent>()->SetEnabled(false);
    Run(o, xml);
    return *o.GetComponent<Npc>();
  }
  // `o` runs the document `xml`, ticked by Tick().
  Daruvex::AI::BT::BehaviorTree& Run(engine::SceneObject& o, const std::string& xml) {
    auto& agent = o.AddComponent<Daruvex::AI::BT::BehaviorTreeAgent>(std::make_shared<Daruvex::AI::BT::BehaviorTreeAsset>(xml));
    agent.SetEnabled(false);
    tree = agent.Tree();
    if (tree == nullptr) throw std::logic_error("the document could not be read: " + Errors());
    return *tree;
  }
  // The action's logic object (the entry's one child).
  template <class Node>
  auto& Logic() const {
    auto* node = dynamic_cast<Node*>(tree->Tasks()[1].get());
    if (node == nullptr) throw std::logic_error("the action is not of the class asked for");
    return *node->taskParams;
  }
  Daruvex::AI::BT::Task& Action() const { return *tree->Tasks()[1]; }
  // One frame, then one tick of the tree: the action's status.
  Status Tick() {
    world.Step();
    tree->OnUpdate();
    return Action().Status();
  }
  // Whether the trigger is set (since the last look: it is taken back for the next).
  static bool Took(const Npc& npc, const char* trigger) {
    engine::Animator* a = npc.Animator();
    const bool set = a->GetBool(trigger);
    if (set) a->ResetTrigger(trigger);
    return set;
  }

  ArrowMgr* arrows = nullptr;
  Daruvex::AI::BT::BehaviorTree* tree = nullptr;
};

}  // namespace worldtest
