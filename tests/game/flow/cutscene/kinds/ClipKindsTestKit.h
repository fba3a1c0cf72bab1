#pragma once
// The clip kinds on stage 1 under the game's own UI (the cutscene kit's stand-in player and
// bullet time, its cutscene camera, final shot and director): one-clip sequences of a kind read
// from a small document, the stage's characters, doubles and props made as plain objects, and
// characters with an animator that has the walk parameter.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/content/JsonFields.h"
#include "engine/core/Transform.h"
#include "engine/sequence/SequenceAsset.h"
#include "game/flow/cutscene/CutsceneClipAsset.h"
#include "game/world/AnimParamsNpc.h"
#include "game/world/Npc.h"
#include "tests/game/flow/cutscene/CutsceneTestKit.h"

namespace kindtest {

// What the shared steps are given when a kind runs them: the kit's camera, director and final
// shot, and one line at 0.5 s.
inline constexpr const char* kLine = "Hold your fire.";
inline constexpr double kLineTime = 0.5;

class ClipKindWorld : public cutscenetest::CutsceneWorld {
 protected:
  engine::SceneObject& Make(const std::string& name, bool active = true,
                            const engine::Vector3& at = engine::Vector3(0.0f)) {
    engine::SceneObject& o = world->CreateObject(name);
    o.GetTransform().SetPosition(at);
    o.SetActive(active);
    made[name] = &o;
    return o;
  }
  // An object made by Make (or MakeCharacter) since the stage was entered, shown or not.
  engine::SceneObject& Object(const std::string& name) const {
    auto it = made.find(name);
    if (it == made.end()) throw std::logic_error("no object " + name + " was made");
    return *it->second;
  }
  void EnterKindStage() {
    made.clear();
    EnterCutsceneStage();
  }

  // A character whose animator knows "Moving", as the characters' controllers do.
  template <class T = Npc>
  T& MakeCharacter(const std::string& name, bool active = true) {
    engine::SceneObject& o = Make(name, active);
    engine::AnimatorController c;
    c.name = "Character";
    c.parameters = {{"Moving", engine::AnimatorParameterKind::FLOAT}, {"Release", engine::AnimatorParameterKind::TRIGGER}};
    engine::AnimatorLayer base;
    base.name = "Base";
    engine::AnimatorState idle;
    idle.name = "Idle";
    base.states.push_back(idle);
    c.layers.push_back(base);
    o.AddComponent<engine::Animator>().SetController(std::make_shared<const engine::AnimatorController>(std::move(c)));
    o.AddComponent<AnimParamsNpc>();
    return o.AddComponent<T>();
  }

  // Plays a sequence of one clip of `kind` ("Open1" for ClipAssetOpen1), `length` seconds long,
  // on the kit's director, which moves only when a test evaluates it. The document holds `own`
  // and the shared fields the kind's steps read.
  CutsceneClipBehaviour& PlayKind(const std::string& kind, engine::Json own, double length = 40.0) {
    const std::string type = "ClipAsset" + kind;
    const std::unique_ptr<CutsceneClipAsset> probe = types->CreateAs<CutsceneClipAsset>(type);
    if (!probe) throw std::logic_error(type + " is not a registered clip kind");
    engine::Json fields = std::move(own);
    if (!fields.is_object()) fields = engine::Json::object();
    const CutsceneSteps& steps = probe->Steps();
    if (steps.cutsceneMode) {
      fields["cgCam"] = "CutsceneCamera";
      fields["director"] = "Cutscene";
    }
    if (steps.finalShot) fields["finalVCam"] = "FinalShot";
    if (steps.speaksDialog) {
      fields["sceneRefDialogs"] = engine::Json::array({{{"time", kLineTime}, {"role", 2}, {"words", kLine}}});
    }
    const engine::Json document = {
        {"duration", length},
        {"tracks", engine::Json::array({{{"name", "Cut"},
                                         {"clips", engine::Json::array({{{"type", type},
                                                                         {"start", 0},
                                                                         {"duration", length},
                                                                         {"fields", fields}}})}}})}};
    director->updateMode = engine::DirectorUpdateMode::MANUAL;
    director->SetSequence(engine::SequenceAsset::FromJson(document, kind + ".json", kind, *types));
    director->Play();
    auto* behaviour = dynamic_cast<CutsceneClipBehaviour*>(director->GetBehaviour(0));
    if (behaviour == nullptr) throw std::logic_error(type + " made no cutscene behaviour");
    return *behaviour;
  }

  // One frame of the playing director at clip time t (or the frame after a skip).
  void EvaluateAt(double t) {
    director->SetTime(t);
    director->Evaluate();
  }

  static bool Active(const engine::SceneObject& o) { return o.ActiveSelf(); }

 private:
  std::map<std::string, engine::SceneObject*> made;
};

}  // namespace kindtest
