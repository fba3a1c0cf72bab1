#pragma once
// A developer's keyboard test of a character, the player and a cutscene in a test scene; nothing
// else refers to it. On a key's release: L reloads the active scene; C and S set the animator's
// "AgentPose" to 1 and 0, 9 sets "Moving" to 1, 3 triggers "WaitEnd"; B clears the own character's
// target, 0 to 2 make it throw, keypad Divide sets it CRASH; Space shows the combat screen's rocket
// warning; Tab brings the own player out of cover; keypad Enter, Plus and Minus play `cg`, move it
// to its end and stop it; keypad Multiply releases `villain`'s hostage. The handlers below are for
// UI buttons over the own player's input.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace engine {
class Animator;
class SceneObject;
class SequenceDirector;
class Texture;
}  // namespace engine
namespace Daruvex::UI {
class MapIndicator;
}
class Villain;

class test1 : public engine::CopyableComponent<test1> {
 public:
  static inline int test = 100;  // read by no code

  engine::Ref<engine::SequenceDirector> cg;
  engine::Ref<Villain> villain;
  engine::Ref<engine::Animator> animator;  // the object's own, found before the first frame
  float scale = 1.0f;
  uint32_t layerMask = 0;
  // Editor references and rectangles that no code reads.
  engine::Ref<engine::Texture> tex;
  engine::Ref<engine::Texture> tex1;
  engine::Ref<engine::SceneObject> cube;
  engine::Ref<engine::SceneObject> indicators;
  engine::Ref<engine::SceneObject> helicopter;
  engine::Ref<engine::SequenceDirector> playable;
  std::vector<engine::Ref<Daruvex::UI::MapIndicator>> objs;
  engine::Vector3 _dstPos{0.0f};
  engine::Vector3 _dstDir{0.0f};
  float _preAngle = 0.0f;
  engine::Rect rect;
  engine::Rect hs;
  engine::Rect label;
  float hor = 0.0f;

  // Button handlers: a shot, or aiming or watching in place of the other.
  void OnClickShoot();
  void OnClickAim();
  void OnClickWatch();

  void OnFirstFrame() override;
  void OnFrame() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  void ReloadScene();
  void ShowRocketWarning();
  void ReportMissing(const char* what);

  bool reported_ = false;
};
