#pragma once
// Hit reactions that play a cutscene:
// - BulletHitPlayCG: the impact effect, then its cutscene, only for the first such hit of the scene
//   (the flag is shared by every BulletHitPlayCG and cleared before each one's first frame);
// - BulletHitSecurityEye: a security camera's first hit plays its cutscene.
#include "engine/core/Ref.h"
#include "engine/sequence/SequenceDirector.h"
#include "game/world/BulletHit.h"

class BulletHitPlayCG final : public engine::CopyableComponent<BulletHitPlayCG, BulletHit> {
 public:
  engine::Ref<engine::SequenceDirector> _cg;

  // Whether a BulletHitPlayCG of this scene has played its cutscene.
  static bool HasBeenHit() { return _hasBeenHit; }

  void OnFirstFrame() override;
  void OnHit(engine::SceneObject& bullet, const engine::Vector3& hitPoint, const engine::Vector3& hitNormal) override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  static inline bool _hasBeenHit = false;
};

class BulletHitSecurityEye final : public engine::CopyableComponent<BulletHitSecurityEye, BulletHit> {
 public:
  bool _hasBeenHit = false;
  engine::Ref<engine::SequenceDirector> _cg;

  void OnHit(engine::SceneObject& bullet, const engine::Vector3& hitPoint, const engine::Vector3& hitNormal) override;
  void VisitFields(engine::FieldVisitor& v) override;
};
