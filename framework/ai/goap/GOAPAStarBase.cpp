/*
 * Wraps each action in a node and runs the inherited search over them. A node's world state is the
 * one after its action, worked out from the node it is reached from when the search opens or
 * changes it. FindPath sets the goal and the start state first, because the hooks read them.
 */
#include "framework/ai/goap/GOAPAStarBase.h"

#include "engine/core/Log.h"
#include "framework/foundation/extend/ListExtend.h"

namespace Daruvex::AI::GOAP {

using SEARCH::AStarResultCode;

GOAPAStarBase::GOAPAStarBase(const std::vector<GOAPAction*>& actions) {
  nodeStore_.reserve(actions.size());
  for (GOAPAction* action : actions) {
    if (action == nullptr) {
      engine::Log::Error("GOAPAStarBase: a null action in the action list; left out");
      continue;
    }
    nodeStore_.emplace_back(action);
  }
  // Pointers are taken only after the last node is stored, as a growing vector could move the
  // nodes.
  for (GOAPAStarNode& node : nodeStore_) _nodes.push_back(&node);
}

AStarResultCode GOAPAStarBase::FindPath(GOAPGoal& goal, const WorldState& curWorldState,
                                        std::vector<GOAPAction*>& path, int maxOverload) {
  path.clear();
  _goal = &goal;
  Extend::ListExtend::Shuffle(_nodes);
  // The search starts from a copy, so the effects it tries out are applied to the nodes' states.
  curWorldState.CopyTo(_start.nodeWS);
  // No finish node exists: Arrived tests the goal on each node's state instead.
  const AStarResultCode result = FindPath(&_start, nullptr, _nodePath, maxOverload);
  if (result != AStarResultCode::SUCCESS) return result;
  // A goal met at the start gives the start alone, which is no step of a plan.
  for (GOAPAStarNode* node : _nodePath) {
    if (node->goapAction != nullptr) path.push_back(node->goapAction);
  }
  return AStarResultCode::SUCCESS;
}

// With cost 1 per action and an estimate of 0, a plan of two actions costs less than one of three.
float GOAPAStarBase::GetCost(const GOAPAction* /*action*/, const GOAPGoal& /*goal*/) { return 1.0f; }

float GOAPAStarBase::GetH(const GOAPAction* /*action*/, const GOAPGoal& /*goal*/) { return 0.0f; }

bool GOAPAStarBase::Arrived(GOAPAStarNode* node, GOAPAStarNode* /*finish*/) {
  return node != nullptr && _goal->IsFinished(node->nodeWS);
}

void GOAPAStarBase::Neighbors(GOAPAStarNode* node, std::vector<GOAPAStarNode*>& list) {
  list.clear();
  for (GOAPAStarNode* n : _nodes) {
    // The precondition is tested on the state reached at `node`, so earlier steps can enable later
    // ones. The start is not in `_nodes`, so `goapAction` is never null here.
    if (n != node && n->goapAction->CheckWorldStatePrecondition(node->nodeWS)) list.push_back(n);
  }
}

void GOAPAStarBase::OnOpenedNodeChanged(GOAPAStarNode* node, GOAPAStarNode* cur) { StateThrough(*node, *cur); }

void GOAPAStarBase::OnOpenedNodeAdded(GOAPAStarNode* node, GOAPAStarNode* cur) { StateThrough(*node, *cur); }

void GOAPAStarBase::StateThrough(GOAPAStarNode& node, const GOAPAStarNode& cur) {
  // The copy must come before the effect: it replaces whatever state an earlier route or search
  // left in the node.
  cur.nodeWS.CopyTo(node.nodeWS);
  if (node.goapAction != nullptr) node.goapAction->ApplyWorldStateEffect(node.nodeWS);
}

}  // namespace Daruvex::AI::GOAP
