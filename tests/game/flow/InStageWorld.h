#pragma once
// A stage loaded under the game's own UI, for the in-stage screens: a stand-in for the player's
// controls in place of the stage's own player, and every UI message the game sends recorded.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "FlowWorld.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "game/flow/PlayerControls.h"
#include "game/flow/UIFacadeComponent.h"
#include "game/flow/messages/UIMessages.h"

namespace flowtest {

// What the flow asked of the player.
class FakePlayer final : public engine::Component, public PlayerControls {
 public:
  bool cover = false;
  std::vector<MobileActionType> requests;
  int skips = 0;

  bool HasDodgeObj() const override { return cover; }
  void RequestAction(MobileActionType action) override { requests.push_back(action); }
  void SkipCG() override { ++skips; }
};

// One UI message as the controller passed it on, with the payload the tests look at.
struct SentMsg {
  UIMessageType id = UIMessageType::NONE;
  bool stagePassed = false;
  bool returnFromCombat = false;
  MobileActionType action = MobileActionType::NONE;
  GuideType guide = GuideType::NONE;
};

class InStageWorld : public FlowWorld {
 protected:
  // The game past its first frame over a record with stage `stageIdx` selected (all unlocked),
  // every message it sends from then on recorded.
  void StartGame(int stageIdx) {
    world.reset();
    trace.clear();
    sent.clear();
    SeedProgress(stageIdx, 13);
    Start();
    world->Step();
    UI().MessageSent.AddListener([this](const Daruvex::Message::Message& m) { sent.push_back(Record(m)); });
  }
  // The stage's scene loaded straight, a fake player's controls added (without them when `cover`
  // is negative), and the combat display opened as the stage load opens it.
  // The screens are tested on their own: the stage's controller would play its opening over them.
  void SilenceStageController() {
    if (engine::SceneObject* controller = world->Find("StageController")) controller->SetActive(false);
  }

  FakePlayer* EnterStage(int stageIdx, int cover) {
    StartGame(stageIdx);
    loader->LoadScene(stageIdx);
    SilenceStageController();
    world->Step();
    FakePlayer* player = nullptr;
    engine::SceneObject* object = UI().PlayerObject();
    if (object == nullptr) throw std::logic_error("no player in stage " + std::to_string(stageIdx));
    // The stand-in takes the stage's own player's place.
    std::vector<engine::Component*> own;
    for (const auto& component : object->Components()) {
      if (dynamic_cast<PlayerControls*>(component.get()) != nullptr) own.push_back(component.get());
    }
    for (engine::Component* component : own) world->DestroyImmediate(*component);
    if (cover >= 0) {
      player = &object->AddComponent<FakePlayer>();
      player->cover = cover > 0;
    }
    ViewOf(UIType::VIEW_COMBAT)->Open(false);
    return player;
  }

  static UIFacadeComponent& UI() {
    UIFacadeComponent* ui = UIFacadeComponent::Instance();
    if (ui == nullptr) throw std::logic_error("no UIFacadeComponent");
    return *ui;
  }
  template <class M, class Fill>
  static void Send(Fill fill) {
    M* msg = M::pool.Get();
    fill(*msg);
    UI().SendMsg(msg);
  }
  template <class V>
  static V& Screen(UIType id) {
    auto* view = dynamic_cast<V*>(ViewOf(id));
    if (view == nullptr) throw std::logic_error("no screen " + std::string(ToString(id)));
    return *view;
  }
  template <class T>
  static T* Element(UIType id, const std::string& path) {
    engine::Transform* at = ViewOf(id)->UIRoot()->GetTransform().Find(path);
    return at != nullptr ? at->GetSceneObject().GetComponent<T>() : nullptr;
  }
  static bool Shown(UIType id, const std::string& path) {
    engine::Transform* at = path.empty() ? &ViewOf(id)->UIRoot()->GetTransform()
                                         : ViewOf(id)->UIRoot()->GetTransform().Find(path);
    return at != nullptr && at->GetSceneObject().ActiveSelf();
  }
  static std::string ScreenPath(UIType id, const std::string& path) {
    return "Canvas/" + ViewOf(id)->UIRoot()->Name() + "/" + path;
  }

  float Now() const { return engine::Time::TimeSinceStartup(); }
  void RunFor(float seconds) { RunUntil(Now() + seconds); }

  std::vector<SentMsg> SentOf(UIMessageType id) const {
    std::vector<SentMsg> of;
    for (const SentMsg& m : sent) {
      if (m.id == id) of.push_back(m);
    }
    return of;
  }

  std::vector<SentMsg> sent;

 private:
  static SentMsg Record(const Daruvex::Message::Message& m) {
    SentMsg r;
    r.id = static_cast<UIMessageType>(m.msgID);
    switch (r.id) {
      case UIMessageType::ENTER_SELECT_STAGE:
        r.stagePassed = static_cast<const MsgEnterSelectStage&>(m).stagePassed;
        r.returnFromCombat = static_cast<const MsgEnterSelectStage&>(m).returnFromCombat;
        break;
      case UIMessageType::MOBILE_ACTION:
        r.action = static_cast<const MsgMobileInputAction&>(m).mobileActionType;
        break;
      case UIMessageType::FINISH_GUIDE:
        r.guide = static_cast<const MsgFinishGuide&>(m).guideType;
        break;
      default:
        break;
    }
    return r;
  }
};

}  // namespace flowtest
