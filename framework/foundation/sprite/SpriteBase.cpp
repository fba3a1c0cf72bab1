#include "framework/foundation/sprite/SpriteBase.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"

namespace Daruvex::Sprite {

SpriteBase::SpriteBase() { CreateQuad(); }

SpriteBase::~SpriteBase() {
  if (engine::SceneObject* quad = quad_.Get()) quad->GetWorld().Destroy(*quad);
}

void SpriteBase::CreateQuad() {
  // A plain object with no world at hand: like Pool<SceneObject>, it makes its scene object in
  // the current world, as the host's constructor would.
  engine::World* world = engine::World::Current();
  if (world == nullptr) {
    engine::Log::Error("SpriteBase: no world to make the sprite's quad in");
    return;
  }
  // The built-in quad has no collider, so it never stops a ray or a bullet.
  engine::SceneObject& quad = engine::CreatePrimitiveObject(*world, engine::PrimitiveType::QUAD);
  // Hidden until Init shows it, so a sprite waiting in a pool is never seen.
  quad.SetActive(false);
  quad_ = engine::Ref<engine::SceneObject>(&quad);
}

void SpriteBase::Init(int spriteCode, float lifeTime, std::shared_ptr<engine::Material> mat, const engine::Vector3& pos,
                      const engine::Vector3& dir, engine::Transform* parent) {
  _spriteCode = spriteCode;
  _lifeTime = lifeTime;
  if (!quad_) CreateQuad();
  engine::SceneObject* quad = quad_.Get();
  if (quad == nullptr) return;
  if (auto* renderer = quad->GetComponent<engine::MeshRenderer>()) renderer->SetSharedMaterial(std::move(mat));
  engine::Transform& t = quad->GetTransform();
  t.SetParent(parent);
  t.SetPosition(pos);
  t.SetEulerAngles(dir);
  Show();
}

void SpriteBase::Reset() { passTime_ = 0.0f; }

bool SpriteBase::IsExpired() const { return _lifeTime > 0.0f && _lifeTime <= passTime_; }

void SpriteBase::OnUpdate() { passTime_ += engine::Time::DeltaTime(); }

void SpriteBase::Hide() {
  if (engine::SceneObject* quad = quad_.Get()) quad->SetActive(false);
}

void SpriteBase::Show() {
  if (engine::SceneObject* quad = quad_.Get()) quad->SetActive(true);
}

}  // namespace Daruvex::Sprite
