#pragma once
// MyAction1: a developer's test action; it makes a copy of the `go` object and succeeds. Only `go`
// is read: `abc` and `tar` are kept for the documents that set them.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/ai/Action.h"
#include "framework/ai/ActionImpl.h"
#include "framework/ai/SharedSceneObject.h"

class MyAction1Impl : public Daruvex::AI::BT::ActionImpl {
 public:
  Daruvex::AI::BT::SharedSceneObject go;
  int abc = 0;
  engine::Ref<engine::Transform> tar;

  // FAILURE (logged) with nothing to copy.
  Daruvex::AI::BT::TaskStatus Run() override;
  float GetPriority() override { return 1.0f; }
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  bool _reported = false;  // a missing object is logged once
};

class MyAction1 : public Daruvex::AI::BT::Action<MyAction1Impl> {};
