#pragma once
// The combat world with the UI flow controller and the player made from its content template:
// the scope camera and the gun camera under it, on the fixed clock, with scripted input and the
// GUI recorder. Every UI message the player sends is recorded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CombatWorld.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/gui/GuiRecorder.h"
#include "engine/gui/GuiSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/ImageEffect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSetup.h"
#include "game/flow/UIFacadeComponent.h"
#include "game/flow/messages/UIMessages.h"
#include "game/world/Player.h"
#include "game/world/PlayerInput.h"

namespace worldtest {

// One UI message as the player sent it: its id and, for the button-group change, its action.
struct SentMsg {
  UIMessageType type = UIMessageType::NONE;
  MobileActionType action = MobileActionType::NONE;
  friend bool operator==(const SentMsg&, const SentMsg&) = default;
};
inline std::ostream& operator<<(std::ostream& os, const SentMsg& m) {
  return os << ToString(m.type) << (m.action != MobileActionType::NONE ? " " : "")
            << (m.action != MobileActionType::NONE ? ToString(m.action) : "");
}
inline SentMsg Group(MobileActionType action) { return {UIMessageType::CHANGE_MOBILE_BUTTONS_GROUP, action}; }

class PlayerWorld : public CombatWorld {
 protected:
  PlayerWorld() {
    world.AddSystem<engine::DisplaySystem>(1280, 720);
    engine::ui::InstallUi(world);
    auto script = std::make_unique<engine::ScriptedInput>();
    input = script.get();
    world.GetSystem<engine::InputSystem>()->SetBackend(std::move(script));

    engine::SceneObject& ui = world.CreateObjectAsleep("UI", nullptr);
    ui.AddComponent<engine::AudioSource>();
    auto& canvas = ui.AddComponent<engine::ui::Canvas>();
    uiFacade = &ui.AddComponent<UIFacadeComponent>();
    uiFacade->_canvas = &canvas;
    world.Awaken(ui);
    world.Step();  // builds the facade
    uiFacade->MessageSent.AddListener([this](const Daruvex::Message::Message& msg) {
      SentMsg m{static_cast<UIMessageType>(msg.msgID), MobileActionType::NONE};
      if (m.type == UIMessageType::CHANGE_MOBILE_BUTTONS_GROUP) {
        m.action = static_cast<const MsgChangeMobileInputButtonsGroup&>(msg).mobileActionType;
      }
      sent.push_back(m);
    });
  }

  // The player from its template 1.5 up, facing +z, with a cover pose or none, after its first
  // frame (which makes the way back from the cover).
  Player& MakePlayer(engine::Transform* cover = nullptr) {
    player = &SpawnAs<Player>("Player", engine::Vector3(0.0f, 1.5f, 0.0f));
    player->_dodge = cover;
    world.Step();
    return *player;
  }
  // A cover pose beside the player, under the same parent (none).
  engine::Transform& MakeCover(const engine::Vector3& at, float yaw = 0.0f) {
    engine::SceneObject& cover = world.CreateObject("Dodge");
    cover.GetTransform().SetPositionAndRotation(at, engine::Euler(0.0f, yaw, 0.0f));
    return cover.GetTransform();
  }

  engine::Camera& MainCam() const { return *player->mainCam; }
  engine::Camera& GunCam() const { return *player->gunCam; }
  bool Vignette() const { return MainCam().GetComponent<engine::VignetteEffect>()->Enabled(); }
  PlayerInput& Input() const { return *player->PlayerInput(); }
  float LevelTime() const { return world.GetClock().TimeSinceSceneLoad(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step();
  }
  // Runs frames for `seconds` of scaled time.
  void RunFor(float seconds) {
    const float end = world.GetClock().Time() + seconds;
    while (world.GetClock().Time() < end - 1e-5f) world.Step();
  }
  engine::GuiRecorder& Gui() { return *engine::GuiSystem::Of(world).Recorder(); }

  engine::ScriptedInput* input = nullptr;
  UIFacadeComponent* uiFacade = nullptr;
  Player* player = nullptr;
  std::vector<SentMsg> sent;
};

}  // namespace worldtest
