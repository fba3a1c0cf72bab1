/*
 * Runs the title screen as a chain of steps driven by OnUpdate. A released pointer arms
 * _2ndSoundTimer, its expiry arms _enterTimer, and that expiry sends MsgEnterSelectStage. Nothing
 * here resets _keyPressed, so the chain runs once in the life of the view, however often it is
 * opened.
 */
#include "game/flow/screens/ViewMainMenu.h"

#include "engine/core/Clock.h"
#include "engine/tween/UiTweens.h"
#include "game/flow/AssetUI.h"
#include "game/flow/messages/UIMessages.h"
#include "game/flow/screens/ScreenElements.h"

ViewMainMenu::ViewMainMenu(int uiID) : View(uiID) {}

ViewMainMenu::~ViewMainMenu() { pulse_.Kill(); }

void ViewMainMenu::Init() {
  View::Init();
  _pressAnyKey = engine::Ref<engine::ui::RawImage>(FindElement<engine::ui::RawImage>(UIRoot(), "PressAnyKey"));
  _decal = engine::Ref<engine::ui::RawImage>(FindElement<engine::ui::RawImage>(UIRoot(), "Decal"));
}

void ViewMainMenu::Open(bool asLastSibling) {
  View::Open(asLastSibling);
  SetShown(UIRoot(), true);
  if (engine::ui::RawImage* prompt = _pressAnyKey.Get()) {
    SetShown(&prompt->GetSceneObject(), true);
    // Ended first, so that a second Open does not leave two endless fades on the prompt.
    pulse_.Kill();
    pulse_ = engine::UiTweens::Fade(*prompt, 0.0f, 2.0f);
    pulse_.SetLoops(-1, engine::LoopMode::YOYO);
  }
  SetShown(ObjectOf(_decal.Get()), false);
  PlayUISound(&AssetUI::mainMenuSound);
}

void ViewMainMenu::Close() {
  View::Close();
  SetShown(UIRoot(), false);
  pulse_.Kill();
}

void ViewMainMenu::OnUpdate() {
  const float now = engine::Time::TimeSinceSceneLoad();
  if (!_keyPressed && PrimaryPointerReleased()) {
    SetShown(ObjectOf(_pressAnyKey.Get()), false);
    _keyPressed = true;
    PlayUISound(&AssetUI::enterGameSound1);
    _2ndSoundTimer = now + _soundInterval;
  }
  // Each step disarms its own timer before it arms the next. A tap at 10.0 gives the second sound
  // from 10.3 and the message from 12.3 on.
  if (_2ndSoundTimer != 0.0f && now >= _2ndSoundTimer) {
    PlayUISound(&AssetUI::enterGameSound2);
    SetShown(ObjectOf(_decal.Get()), true);
    _2ndSoundTimer = 0.0f;
    _enterTimer = now + _enterInterval;
  }
  if (_enterTimer != 0.0f && now >= _enterTimer) {
    _enterTimer = 0.0f;
    MsgEnterSelectStage* msg = MsgEnterSelectStage::pool.Get();
    msg->stagePassed = false;
    msg->returnFromCombat = false;
    SendUIMessage(msg);
  }
}
