#pragma once
// The bullet template's own part: the shooter's shot record and the spinning tip.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "game/world/BulletProp.h"

class Bullet final : public engine::CopyableComponent<Bullet> {
 public:
  // The shooter's record, shared with every other bullet it fired (null until fired).
  std::shared_ptr<BulletProp> bulletProp;
  engine::Ref<engine::Transform> _bulletHead;  // the tip model; optional
  engine::Vector3 rotateSpeed{0.0f};            // Euler degrees per frame, in the tip's own space

  Bullet() = default;
  // A copy fires for whoever takes it next.
  Bullet(const Bullet& other) : CopyableComponent(other), _bulletHead(other._bulletHead), rotateSpeed(other.rotateSpeed) {}

  void VisitFields(engine::FieldVisitor& v) override;
  // Spins the tip by a fixed step each frame, whatever the time scale, so it still turns in
  // bullet time.
  void OnFrame() override;
};
