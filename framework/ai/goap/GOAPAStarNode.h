#pragma once
// One node of the plan search: an action and the world state after it (the start node has no
// action and holds the state the plan starts from).
#include "framework/ai/goap/WorldState.h"
#include "framework/ai/search/AStarNode.h"

namespace Daruvex::AI::GOAP {

class GOAPAction;

class GOAPAStarNode : public SEARCH::AStarNode<GOAPAStarNode> {
 public:
  explicit GOAPAStarNode(GOAPAction* action = nullptr) : goapAction(action) {}

  WorldState nodeWS;
  GOAPAction* goapAction = nullptr;  // null for the start node
};

}  // namespace Daruvex::AI::GOAP
