#pragma once
// CallNpc: brings the listed characters into the scene once. They are hidden when the tree is
// loaded and shown at the first start; later starts leave them as they are.
#include <vector>

#include "framework/ai/Action.h"
#include "framework/ai/ActionImpl.h"
#include "framework/ai/SharedSceneObject.h"

class CallNpcImpl : public Daruvex::AI::BT::ActionImpl {
 public:
  std::vector<Daruvex::AI::BT::SharedSceneObject> npcList;

  void OnAwake() override;
  void OnStart() override;
  Daruvex::AI::BT::TaskStatus Run() override { return Daruvex::AI::BT::TaskStatus::SUCCESS; }
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  void SetListActive(bool active);
  bool _hasBeenCalled = false;
};

class CallNpc : public Daruvex::AI::BT::Action<CallNpcImpl> {};
