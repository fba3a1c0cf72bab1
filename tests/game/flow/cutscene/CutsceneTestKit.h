#pragma once
// Cutscene clips under the game's own UI: a test player and a test bullet time behind the seams
// the clips use, a test clip kind that runs any set of the shared steps, and stage 1 loaded with
// a cutscene director, its camera and a final virtual camera beside the player.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/sequence/ClipGraphContext.h"
#include "engine/sequence/SequenceAsset.h"
#include "engine/sequence/SequenceDirector.h"
#include "engine/sequence/SequenceTypes.h"
#include "engine/sequence/VirtualCamera.h"
#include "game/flow/PlayerControls.h"
#include "game/flow/UIFacadeComponent.h"
#include "game/flow/cutscene/BulletTimeSwitch.h"
#include "game/flow/cutscene/CutsceneClipAsset.h"
#include "game/flow/cutscene/CutscenePlayer.h"
#include "game/flow/cutscene/CutsceneTypes.h"
#include "game/flow/messages/UIMessages.h"
#include "tests/game/flow/InStageWorld.h"

namespace cutscenetest {

// Everything the seams were asked, in order.
using Calls = std::vector<std::string>;

// Stands in for the player as the real one behaves: its camera out and BEGIN_CG with a
// director, END_CG and the camera back, DISPLAY_STAGE_NAME, and a skip that jumps the director.
class TestPlayer final : public engine::Component, public PlayerControls, public CutscenePlayer {
 public:
  Calls* calls = nullptr;
  engine::Ref<engine::Camera> mainCam;
  engine::Ref<engine::SequenceDirector> director;
  float skipDstTime = 0.0f;

  void OnBeginCG(engine::SequenceDirector* cutscene, float skipDst) override {
    Note("begin " + (cutscene != nullptr ? cutscene->GetSceneObject().Name() : std::string("-")) + " " +
         std::to_string(skipDst));
    if (cutscene == nullptr) return;
    if (engine::Camera* cam = mainCam.Get()) cam->SetEnabled(false);
    director = cutscene;
    skipDstTime = skipDst;
    Send(MsgBeginCG::pool.Get());
  }
  void OnEndCG() override {
    Note("end");
    if (engine::Camera* cam = mainCam.Get()) cam->SetEnabled(true);
    if (!director) return;
    director.Reset();
    Send(MsgEndCG::pool.Get());
  }
  void DisplayStageName() override {
    Note("title");
    Send(MsgDisplayStageName::pool.Get());
  }
  engine::Camera* MainCam() const override { return mainCam.Get(); }

  bool HasDodgeObj() const override { return false; }
  void RequestAction(MobileActionType) override {}
  void SkipCG() override {
    engine::SequenceDirector* d = director.Get();
    if (d != nullptr) d->SetTime(skipDstTime == 0.0f ? d->Duration() : static_cast<double>(skipDstTime));
  }

 private:
  void Note(std::string call) {
    if (calls != nullptr) calls->push_back(std::move(call));
  }
  static void Send(Daruvex::Message::Message* msg) {
    if (UIFacadeComponent* ui = UIFacadeComponent::Instance()) {
      ui->SendMsg(msg);
    } else {
      msg->Release();
    }
  }
};

class TestBulletTime final : public engine::Component, public BulletTimeSwitch {
 public:
  Calls* calls = nullptr;
  bool running = false;

  bool InBulletTime() const override { return running; }
  void StopBulletTime() override {
    if (calls != nullptr) calls->push_back("stop bullet time");
    running = false;
  }
};

// The test kind: the shared steps it is given, and its own hooks counted.
class ClipBehaviourCutsceneTest final : public CutsceneClipBehaviour {
 public:
  static constexpr CutsceneSteps kAllSteps{true, true, true, 1.0, true, true};

  explicit ClipBehaviourCutsceneTest(const CutsceneSteps& steps = kAllSteps) : CutsceneClipBehaviour(steps) {}

  int starts = 0;
  int frames = 0;
  int stops = 0;

 protected:
  void StartActions() override { ++starts; }
  void FrameActions(double) override { ++frames; }
  void StopActions() override { ++stops; }
};

class ClipAssetCutsceneTest final : public CutsceneClipAsset {
 public:
  explicit ClipAssetCutsceneTest(const CutsceneSteps& steps = ClipBehaviourCutsceneTest::kAllSteps)
      : CutsceneClipAsset(steps) {}

  std::unique_ptr<engine::ClipBehaviour> CreateBehaviour(engine::ClipGraphContext& context) const override {
    return Build<ClipBehaviourCutsceneTest>(context, Steps());
  }
};

inline const engine::TypeRegistry& CutsceneTypes() {
  static const engine::TypeRegistry* types = [] {
    auto* t = new engine::TypeRegistry();
    flowtest::RegisterGameTypes(*t);
    engine::RegisterSequenceTypes(*t);
    RegisterCutsceneTypes(*t);
    t->Register<ClipAssetCutsceneTest>("ClipAssetCutsceneTest");
    return t;
  }();
  return *types;
}

class CutsceneWorld : public flowtest::InStageWorld {
 protected:
  CutsceneWorld() { types = &CutsceneTypes(); }
  // The world goes first: stopping its cutscenes still calls the fakes, which note into `calls`.
  ~CutsceneWorld() override { world.reset(); }

  // Stage 1 under the UI with the combat display open; beside its player a cutscene director
  // (not yet playing), the cutscene camera (off) and the final shot's virtual camera. The
  // test player's main camera sits under the player, which stands turned, so that the final
  // shot has a parent to take it from.
  void EnterCutsceneStage(bool withPlayer = true, bool withBulletTime = true) {
    EnterStage(1, -1);
    engine::World& w = *world;
    // The stage's own managers, cutscene rig and people, shown or switched off (Frank waits
    // switched off for his cutscene), give way to the kit's stand-ins (the kinds' tests make their
    // own Henry and Frank).
    std::vector<engine::SceneObject*> own;
    w.ForEachRoot([&own](engine::SceneObject& root) {
      for (const char* name : {"StageRig", "CG", "Henry", "HenryPistol", "Frank", "roleFrank", "Guard1", "Guard2",
                               "Guard3"}) {
        if (root.Name() == name) own.push_back(&root);
      }
    });
    for (engine::SceneObject* o : own) w.DestroyImmediate(*o);
    engine::SceneObject* playerObject = UI().PlayerObject();
    ASSERT_NE(playerObject, nullptr);
    playerObject->GetTransform().SetPositionAndRotation(engine::Vector3(3, 1, 0), engine::Euler(0, 40, 0));
    mainCamera = w.Find("Main Camera")->GetComponent<engine::Camera>();
    mainCamera->GetTransform().SetParent(&playerObject->GetTransform(), true);
    if (withPlayer) {
      player = &playerObject->AddComponent<TestPlayer>();
      player->calls = &calls;
      player->mainCam = mainCamera;
    }
    if (withBulletTime) {
      bulletTime = &w.CreateObject("BulletTimeCamera").AddComponent<TestBulletTime>();
      bulletTime->calls = &calls;
    }
    cgCamera = &w.CreateObject("CutsceneCamera").AddComponent<engine::Camera>();
    cgCamera->SetEnabled(false);
    finalShot = &w.CreateObject("FinalShot").AddComponent<engine::VirtualCamera>();
    finalShot->GetTransform().SetPositionAndRotation(engine::Vector3(-8, 4, 12), engine::Euler(15, 150, 0));
    finalShot->lens.fieldOfView = 35.0f;
    director = &w.CreateObject("Cutscene").AddComponent<engine::SequenceDirector>();
    director->playOnStart = false;
  }

  // A sequence of one clip of the test kind, `length` seconds long, played by the director;
  // the clip names the director that plays it unless `nameDirector` is false.
  ClipBehaviourCutsceneTest& PlayClip(std::unique_ptr<ClipAssetCutsceneTest> clip, double length,
                                      bool nameDirector = true) {
    clip->cgCam.path = "CutsceneCamera";
    if (nameDirector) clip->director.path = "Cutscene";
    clip->finalVCam.path = "FinalShot";
    auto sequence = std::make_shared<engine::SequenceAsset>();
    sequence->name = "Test";
    sequence->duration = length;
    engine::SequenceTrack track;
    engine::SequenceClip c;
    c.type = "ClipAssetCutsceneTest";
    c.name = "Test";
    c.duration = length;
    c.asset = std::move(clip);
    track.clips.push_back(std::move(c));
    sequence->tracks.push_back(std::move(track));
    director->SetSequence(sequence);
    director->Play();
    return *static_cast<ClipBehaviourCutsceneTest*>(director->GetBehaviour(0));
  }

  // The words of every SPEAK_WORDS the game sent from now on.
  void ListenForLines() {
    UI().MessageSent.AddListener([this](const Daruvex::Message::Message& m) {
      if (static_cast<UIMessageType>(m.msgID) == UIMessageType::SPEAK_WORDS) {
        spoken.push_back(static_cast<const MsgSpeakWords&>(m).words);
      }
    });
  }

  Calls calls;
  std::vector<std::string> spoken;
  TestPlayer* player = nullptr;
  TestBulletTime* bulletTime = nullptr;
  engine::Camera* mainCamera = nullptr;
  engine::Camera* cgCamera = nullptr;
  engine::VirtualCamera* finalShot = nullptr;
  engine::SequenceDirector* director = nullptr;
};

}  // namespace cutscenetest
