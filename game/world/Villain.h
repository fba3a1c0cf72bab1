#pragma once
// A villain holding a hostage. Bullets that strike close to him while he is on duty make him
// angry; at the count drawn before his first frame (2 to 5 with the defaults) he shoots the
// hostage. Released (by a cutscene or an animation state), he lets the hostage go and his body
// can be hit.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/world/Npc.h"

namespace engine {
class Collider;
}

class Villain : public engine::CopyableComponent<Villain, Npc> {
 public:
  // The name of the delayed call that kills the hostage after the villain's shot.
  static constexpr const char* kKillHostage = "KillHostage";
  static constexpr float kKillHostageDelay = 0.2f;  // seconds of game time

  engine::Ref<Npc> hostage;
  std::vector<engine::Ref<engine::Collider>> colliders;  // his body's colliders, triggers while he holds the hostage
  float _angerRange = 8.0f;  // a bullet striking this close counts (inclusive)
  int _minAngerCount = 2;
  int _maxAngerCount = 5;
  int _angerCountToKill = 0;  // drawn before the first frame, from min to max inclusive
  int _angerCount = 0;

  // Lets the hostage go: body colliders solid, CRASH, the "Release" animation, and bullet time
  // always shown on a hit from now on.
  void Release();
  // Every collider in `colliders` stops being a trigger, so bullets hit his body.
  void EnableColliders();
  // A bullet struck at hitPoint near him (from his anger zone's hit reaction).
  void OnAnger(const engine::Vector3& hitPoint);
  // The hostage dies: its "Dead" animation and sound, and it is HIT.
  void KillHostage();

  void OnFirstFrame() override;
  void VisitFields(engine::FieldVisitor& v) override;
};
