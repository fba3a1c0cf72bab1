#pragma once
// The plan search: A* with one node per action, from the current world state to a state that
// meets the goal. Each action is one node, so a plan uses an action at most once; the nodes are
// shuffled before each search, so that equally good plans are chosen at random.
#include <vector>

#include "framework/ai/goap/GOAPAStarNode.h"
#include "framework/ai/goap/GOAPAction.h"
#include "framework/ai/goap/GOAPGoal.h"
#include "framework/ai/goap/WorldState.h"
#include "framework/ai/search/AStar.h"

namespace Daruvex::AI::GOAP {

class GOAPAStarBase : public SEARCH::AStar<GOAPAStarNode> {
 public:
  // The planner's actions, which must outlive the search.
  explicit GOAPAStarBase(const std::vector<GOAPAction*>& actions);

  using SEARCH::AStar<GOAPAStarNode>::FindPath;
  // Replaces `path` with the actions of a plan for `goal`. A state that already meets the goal
  // gives SUCCESS with no action.
  SEARCH::AStarResultCode FindPath(GOAPGoal& goal, const WorldState& curWorldState, std::vector<GOAPAction*>& path,
                                   int maxOverload);

  // Cost of taking `action` (null for the start) towards `goal`, and its estimate.
  virtual float GetCost(const GOAPAction* action, const GOAPGoal& goal);
  virtual float GetH(const GOAPAction* action, const GOAPGoal& goal);

  float GetCost(GOAPAStarNode* node) override { return GetCost(node->goapAction, *_goal); }
  float GetH(GOAPAStarNode* node, GOAPAStarNode* /*finish*/) override { return GetH(node->goapAction, *_goal); }
  bool Arrived(GOAPAStarNode* node, GOAPAStarNode* finish) override;
  void Neighbors(GOAPAStarNode* node, std::vector<GOAPAStarNode*>& list) override;
  void OnOpenedNodeChanged(GOAPAStarNode* node, GOAPAStarNode* cur) override;
  void OnOpenedNodeAdded(GOAPAStarNode* node, GOAPAStarNode* cur) override;

 private:
  // The state after `cur`, then `node`'s action.
  static void StateThrough(GOAPAStarNode& node, const GOAPAStarNode& cur);

  GOAPGoal* _goal = nullptr;
  GOAPAStarNode _start;
  std::vector<GOAPAStarNode> nodeStore_;  // sized once: the search keeps pointers to them
  std::vector<GOAPAStarNode*> _nodes;     // one per action, shuffled before each search
  std::vector<GOAPAStarNode*> _nodePath;
};

}  // namespace Daruvex::AI::GOAP
