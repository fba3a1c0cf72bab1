#pragma once
// Base of a timed sprite shown on a quad: Init places and shows it for `lifeTime` seconds of
// scaled time (0 or less: until someone retires it), OnUpdate ages it, and SpriteMgr hides and
// releases it once it has expired. Each sprite has one quad for its whole life, reused when a
// subclass pools its sprites, and destroyed with the sprite.
//
// Make sprites with Create<T>() or from a pool whose reset delegate is SpriteBase::Reset: both
// run the subclass's own Reset on the new sprite, which its constructor cannot (in the base's
// constructor the object is not yet the subclass).
//
//   Collection::Pool<Spark> pool(50, [](Spark& s) { SpriteBase::Reset(s); });
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector.h"

namespace engine {
class Material;
class Transform;
}  // namespace engine

namespace Daruvex::Sprite {

class SpriteBase {
 public:
  virtual ~SpriteBase();
  SpriteBase(const SpriteBase&) = delete;
  SpriteBase& operator=(const SpriteBase&) = delete;

  // A new T with T's Reset run on it.
  template <class T, class... Args>
    requires std::is_base_of_v<SpriteBase, T>
  static std::unique_ptr<T> Create(Args&&... args) {
    auto sprite = std::make_unique<T>(std::forward<Args>(args)...);
    Reset(*sprite);
    return sprite;
  }
  // Runs the sprite's own Reset: the shape of a pool's reset delegate.
  static void Reset(SpriteBase& sprite) { sprite.Reset(); }

  // True once a positive life time has passed.
  virtual bool IsExpired() const;
  // Ages the sprite by the frame's scaled delta.
  virtual void OnUpdate();
  // Deactivate and activate the quad.
  void Hide();
  void Show();
  // Called once the sprite has expired and been hidden; subclasses give it back to their pool.
  virtual void Release() {}

 protected:
  // Creates the quad (hidden, without a collider) in the current world.
  SpriteBase();

  // Stores the code and life time, gives the quad `mat`, puts it under `parent` (none: the scene
  // root) at world position `pos` with world Euler angles `dir` (degrees), and shows it. A quad
  // lost with an unloaded scene is made anew.
  void Init(int spriteCode, float lifeTime, std::shared_ptr<engine::Material> mat, const engine::Vector3& pos,
            const engine::Vector3& dir, engine::Transform* parent = nullptr);
  // Back to age 0; subclasses reset their own state too, calling this.
  virtual void Reset();

  float PassTime() const { return passTime_; }
  // The quad; null once it was destroyed (with its scene, say).
  engine::SceneObject* Quad() const { return quad_.Get(); }

  int _spriteCode = 0;
  float _lifeTime = 0.0f;

 private:
  void CreateQuad();

  float passTime_ = 0.0f;
  engine::Ref<engine::SceneObject> quad_;
};

}  // namespace Daruvex::Sprite
