#pragma once
// Afterimages: while playing, every `sampleInterval` seconds each skinned mesh under `target`
// leaves a frozen copy of its current pose where it stands, which fades out over `sampleLife`
// and is then recycled. Copies, their hidden objects and their baked meshes come from pools of
// ten, so a steady trail makes no new objects.
//
//   trace.target = character; trace.sampleInterval = 0.05f; trace.sampleLife = 0.3f; trace.Play();
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "framework/foundation/collection/Pool.h"

namespace engine {
struct Material;
class Mesh;
class MeshRenderer;
class SceneObject;
class World;
}  // namespace engine

namespace Daruvex::Effect {

class MotionTrace : public engine::CopyableComponent<MotionTrace> {
 public:
  static constexpr int kPoolCapacity = 10;

  // One afterimage: a hidden object of its own, never saved, that shows a baked mesh. The trace
  // gives a new sample its object; the object goes when the pool lets the sample go.
  class MotionSample {
   public:
    MotionSample() = default;
    ~MotionSample();
    MotionSample(const MotionSample&) = delete;
    MotionSample& operator=(const MotionSample&) = delete;

    engine::Ref<engine::SceneObject> slice;
    float expireTimer = 0.0f;  // time since the level loaded at which it expires

    // Shows `mesh` (which stays the caller's) at that pose. A given material is copied into the
    // slice's own material, kept from use to use; a given shader is set on that material.
    // Nothing without a slice.
    void Init(engine::Mesh* mesh, const engine::Material* mat, const std::string& shader, float expire,
              const engine::Vector3& position, const engine::Quaternion& rotation,
              const engine::Vector3& scale = engine::Vector3(1.0f));
    // A new hidden object in `world`'s active scene (for a new sample, or when the old object
    // went with its scene).
    void MakeSlice(engine::World& world);
    engine::MeshRenderer* Renderer() const;
    engine::Mesh* ShownMesh() const { return mesh_; }
    // Stops the fade, hides the slice and hands back the mesh it showed (null when none).
    engine::Mesh* Retire();

    engine::RoutineHandle fade;  // the running fade out

   private:
    engine::Mesh* mesh_ = nullptr;
  };

  engine::Ref<engine::SceneObject> target;     // the character whose skinned meshes are copied
  std::shared_ptr<engine::Material> traceMat;  // the copies' material; unset: each renderer's own (set by code)
  std::string traceShader;                     // forced onto the copies' material; unset: traceMat's
  float sampleInterval = 0.0f;                 // seconds between copies
  float sampleLife = 0.0f;                     // seconds a copy lives and fades
  std::string shaderColorProp = "_Color";      // the colour property whose alpha fades

  MotionTrace() = default;
  // The designer fields; the copy starts idle with empty pools.
  MotionTrace(const MotionTrace& other);

  // Nothing without a target.
  void Play();
  void Stop();
  bool Playing() const { return _active; }
  // One copy of each skinned mesh renderer under `go`.
  void DoSample(engine::SceneObject& go);
  // Copies alive now.
  const std::vector<MotionSample*>& Samples() const { return _samples; }
  int PooledSamples() const { return _pool.Count(); }
  int PooledMeshes() const { return _poolMesh.Count(); }

  void OnFrame() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  void Recycle(MotionSample& sample);

  Collection::Pool<MotionSample> _pool{kPoolCapacity};
  Collection::Pool<engine::Mesh> _poolMesh{kPoolCapacity};
  std::vector<MotionSample*> _samples;
  std::vector<MotionSample*> _remove;
  bool _active = false;
  float _nextSamepleTimer = 0.0f;
  std::vector<engine::SkinnedMeshRenderer*> renderers_;  // reused by every sample
  engine::SkinnedMeshRenderer::BakeScratch bake_;
};

}  // namespace Daruvex::Effect
