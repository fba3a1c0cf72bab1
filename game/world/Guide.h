#pragma once
// Guide: shows a tutorial guide until the player has closed it once. While the guide screen is
// open it waits; while it is closed and the guide not yet recorded as shown, it asks for it.
#include "framework/ai/Action.h"
#include "framework/ai/ActionImpl.h"
#include "game/flow/FlowEnums.h"

class ViewGuide;

class GuideImpl : public Daruvex::AI::BT::ActionImpl {
 public:
  GuideType _guideType = GuideType::NONE;

  void OnStart() override;
  // SUCCESS once the guide is recorded as shown. Without a guide screen to show it on (or without
  // the data registry that records it) FAILURE, so that the tree is not held for good.
  Daruvex::AI::BT::TaskStatus Run() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  // Screens are plain objects of the UI controller, so the registry is asked on every tick
  // rather than a pointer kept past it.
  static ViewGuide* GuideScreen();
  bool _reported = false;  // a missing part is logged once
};

class Guide : public Daruvex::AI::BT::Action<GuideImpl> {};
