#pragma once
// The game's UI flow controller: owns the screen facade, the front-end and in-stage screens and
// the UI message handlers, plays every UI sound on its object's audio source, and keeps the UI
// data asset at hand. Lives on a start-up object that survives scene loads.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/content/SceneLoadOperation.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "framework/foundation/pattern/Singleton.h"
#include "framework/ui/UIFacade.h"
#include "framework/ui/View.h"
#include "game/flow/UIEnums.h"

class AssetUI;
class PlayerControls;

namespace Daruvex::Message {
class Message;
}

class UIFacadeComponent final : public Daruvex::Pattern::Singleton<UIFacadeComponent> {
 public:
  static constexpr const char* kPlayerTag = "Player";

  engine::Ref<engine::ui::Canvas> _canvas;
  UIType _startUpUI = UIType::VIEW_SPLASH;
  // Ids of the screens to build, in build order; ids outside 1..10 are skipped.
  std::vector<UIType> _uiViews;

  UIFacadeComponent();
  ~UIFacadeComponent() override;

  void VisitFields(engine::FieldVisitor& v) override;
  // Registers the instance and takes the audio source of its own object.
  void OnCreate() override;
  // Builds the facade, the screens and the handlers, then opens the start-up screen.
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroy() override;

  // Runs the message's handler at once; the message goes back to its pool.
  void SendMsg(Daruvex::Message::Message* msg);
  // Every message SendMsg hands on, before its handler runs (the payload is still the sender's):
  // lets a trace or a test see what the game tells its UI.
  engine::Event<const Daruvex::Message::Message&> MessageSent;

  // The object tagged "Player" of the loaded stage, re-found once the cached one is gone.
  engine::SceneObject* PlayerObject();
  // The controls of that object's player component; null without a player or such a component.
  PlayerControls* Player();
  // Null when the controller's object has no audio source (reported at creation).
  engine::AudioSource* AudioSource() const { return _audioSource.Get(); }
  // Null before the first frame and when the registry holds no UI asset.
  AssetUI* GetAssetUI() const { return _assetUI; }
  Daruvex::UI::UIFacade* Facade() const { return _facade.get(); }

  // Plays the clip once on the UI audio source; nothing for an empty clip or without a source.
  void PlaySound(const engine::AssetRef<engine::AudioClip>& clip);
  // Stops the source's main clip; one-shots already playing play out.
  void StopSounds();

  // A return to the stage selection is under way: further requests wait for it to complete. A
  // load that failed lets them through again and is reported (here or at the next frame).
  bool SelectStageLoadPending();
  // Holds further requests while `load` runs; null (no load could start) is reported at once.
  void SetSelectStageLoad(std::shared_ptr<const engine::SceneLoadOperation> load);
  // Follows the stage load behind the loading screen: one that fails (or null: none could
  // start) is reported and the player is taken back to the stage selection.
  void SetStageLoad(std::shared_ptr<const engine::SceneLoadOperation> load, int stageIdx);

 private:
  void BuildViews();
  void RegisterHandlers();
  // Lets go of the held load once it is done; a failed one is reported.
  void SettleSelectStageLoad();
  // The same for the stage load; a failed one closes the loading screen.
  void SettleStageLoad();

  std::unique_ptr<Daruvex::UI::UIFacade> _facade;
  engine::Ref<engine::SceneObject> _player;
  engine::Ref<engine::AudioSource> _audioSource;
  AssetUI* _assetUI = nullptr;
  std::vector<std::unique_ptr<Daruvex::UI::View>> _views;
  std::shared_ptr<const engine::SceneLoadOperation> _selectStageLoad;
  std::shared_ptr<const engine::SceneLoadOperation> _stageLoad;
  int _stageLoadIdx = 0;
};
