#pragma once
// Pooled particle effects by integer code: an owner registers templates, plays instances of
// them at a place and direction, and calls OnUpdate() every frame, which takes back the
// instances whose particles have all died. Instances are made once and reused, so a steady
// stream of effects creates no objects once the pools are warm.
//
//   mgr.Add(kSpark, sparkTemplate, 8);
//   mgr.Play(kSpark, hit.point, hit.normal);
//   mgr.OnUpdate();  // from the owner's frame step
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "framework/foundation/collection/Pool.h"

namespace engine {
class ParticleSystem;
class SceneObject;
class Transform;
}  // namespace engine

namespace Daruvex::Effect {

class ParticleMgr {
 public:
  // One instance of a template and the particle systems in it.
  struct ParticleInst {
    engine::Ref<engine::SceneObject> inst;  // none until first played, or once destroyed
    std::vector<engine::Ref<engine::ParticleSystem>> emitters;
    bool finished = false;
  };

  // The instances of one registered template.
  struct ParticleData {
    int particleCode = 0;
    engine::Ref<engine::SceneObject> templateObject;
    std::unique_ptr<Collection::Pool<ParticleInst>> pool;
    std::vector<ParticleInst*> runList;     // playing
    std::vector<ParticleInst*> finishList;  // scratch of OnUpdate
  };

  ParticleMgr() = default;
  ParticleMgr(const ParticleMgr&) = delete;
  ParticleMgr& operator=(const ParticleMgr&) = delete;

  // Registers `templateObject` (a live object, cloned for each instance) under `particleCode`,
  // keeping at most `poolCapacity` idle instances (0: all). A code registered twice is a
  // programming error (std::logic_error).
  void Add(int particleCode, engine::SceneObject* templateObject, int poolCapacity);
  // An instance at `pos` with its forward along `dir`, at the scene root or under `parent`,
  // active and playing; null for an unregistered code or a template that is gone.
  engine::SceneObject* Play(int particleType, const engine::Vector3& pos, const engine::Vector3& dir);
  engine::SceneObject* Play(int particleType, engine::Transform* parent, const engine::Vector3& pos,
                            const engine::Vector3& dir);
  // Stops the emitters of that playing instance; its particles live out their lives, and then
  // OnUpdate takes it back. Nothing for anything else.
  void Stop(engine::SceneObject* particleTemplateInst);
  // Takes back every instance with no emitter alive, destroyed ones included.
  void OnUpdate();

  // Instances playing, and idle ones waiting, under a code (0 for an unregistered one).
  int RunningCount(int particleCode) const;
  int PooledCount(int particleCode) const;

 private:
  engine::SceneObject* PlayImpl(int particleType, engine::Transform* parent, const engine::Vector3& pos,
                                const engine::Vector3& dir);
  static bool Instantiate(const ParticleData& data, ParticleInst& record);

  std::map<int, ParticleData> _particles;
};

}  // namespace Daruvex::Effect
