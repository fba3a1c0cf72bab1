/*
 * Bakes the skinned meshes under the target into still copies at intervals and hands each to a
 * fade. A sample and its mesh leave their pools together in DoSample, stay in use until the expiry
 * time, and return through Recycle. OnFrame drives both halves, first taking new copies and then
 * retiring expired ones. The mesh belongs to the trace's pool all along; a sample and its mesh
 * filter only point at it.
 */
#include "framework/motion/MotionTrace.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "framework/foundation/utilities/MaterialTools.h"

namespace Daruvex::Effect {

using engine::SceneObject;
using Utilities::MaterialTools;

// ---- MotionSample ------------------------------------------------------------------------------

MotionTrace::MotionSample::~MotionSample() {
  // The object may have gone with its scene already, in which case the Ref gives null and nothing
  // is left to destroy.
  if (SceneObject* s = slice.Get()) s->GetWorld().Destroy(*s);
}

void MotionTrace::MotionSample::MakeSlice(engine::World& world) {
  SceneObject& object = world.CreateObject("MotionSample");
  object.SetHideFlags(engine::HideFlags::HIDE_AND_DONT_SAVE);
  object.SetActive(false);
  slice = engine::Ref<SceneObject>(&object);
}

engine::MeshRenderer* MotionTrace::MotionSample::Renderer() const {
  const SceneObject* s = slice.Get();
  return s != nullptr ? s->GetComponent<engine::MeshRenderer>() : nullptr;
}

void MotionTrace::MotionSample::Init(engine::Mesh* mesh, const engine::Material* mat, const std::string& shader,
                                     float expire, const engine::Vector3& position,
                                     const engine::Quaternion& rotation, const engine::Vector3& scale) {
  SceneObject* s = slice.Get();
  if (s == nullptr) return;
  // The components stay on the slice between uses, so they are added only the first time.
  auto* filter = s->GetComponent<engine::MeshFilter>();
  if (filter == nullptr) filter = &s->AddComponent<engine::MeshFilter>();
  auto* renderer = s->GetComponent<engine::MeshRenderer>();
  if (renderer == nullptr) renderer = &s->AddComponent<engine::MeshRenderer>();
  // The pool owns the mesh: the filter only points at it until the sample retires.
  filter->SetSharedMesh(std::shared_ptr<engine::Mesh>(std::shared_ptr<engine::Mesh>(), mesh));
  mesh_ = mesh;
  if (mat != nullptr) {
    // The slice's own material (the one its fade changes), made once and refilled on reuse.
    if (renderer->MaterialCount() == 0) renderer->SetSharedMaterial(std::make_shared<engine::Material>());
    *renderer->GetMaterial() = *mat;
  }
  // Set after the material copy, which would otherwise overwrite it.
  if (!shader.empty() && renderer->MaterialCount() > 0) renderer->GetMaterial()->shader = shader;
  expireTimer = expire;
  engine::Transform& t = s->GetTransform();
  t.SetPositionAndRotation(position, rotation);
  t.SetLocalScale(scale);
}

engine::Mesh* MotionTrace::MotionSample::Retire() {
  // A fade still running would hide the slice again once it is reused.
  if (fade) MaterialTools::Instance()->StopRoutine(fade);
  fade = {};
  if (SceneObject* s = slice.Get()) {
    s->SetActive(false);
    // The mesh goes back to a pool that may hand it out again, so the filter must not keep
    // pointing at it.
    if (auto* filter = s->GetComponent<engine::MeshFilter>()) filter->SetSharedMesh(nullptr);
  }
  engine::Mesh* mesh = mesh_;
  mesh_ = nullptr;
  return mesh;
}

// ---- MotionTrace -------------------------------------------------------------------------------

MotionTrace::MotionTrace(const MotionTrace& other)
    : engine::CopyableComponent<MotionTrace>(other),
      target(other.target),
      traceMat(other.traceMat),
      traceShader(other.traceShader),
      sampleInterval(other.sampleInterval),
      sampleLife(other.sampleLife),
      shaderColorProp(other.shaderColorProp) {}

void MotionTrace::Play() {
  if (target) _active = true;
}

// Ends only the taking of new copies; those alive go on fading and OnFrame still recycles them.
void MotionTrace::Stop() {
  if (target) _active = false;
}

void MotionTrace::DoSample(SceneObject& go) {
  renderers_.clear();
  go.GetComponentsInChildren(renderers_);
  const float now = GetWorld().GetClock().TimeSinceSceneLoad();
  // The trace's own shader wins, then that of `traceMat`; with neither, the string is empty and
  // Init keeps the shader of the copied material.
  const std::string& shader = !traceShader.empty() ? traceShader : traceMat ? traceMat->shader : traceShader;
  for (engine::SkinnedMeshRenderer* source : renderers_) {
    engine::Mesh* mesh = _poolMesh.Get();
    source->BakeMesh(*mesh, bake_);
    MotionSample* sample = _pool.Get();
    if (!sample->slice) sample->MakeSlice(GetWorld());
    const engine::Material* material = traceMat ? traceMat.get() : source->SharedMaterial();
    const engine::Transform& pose = source->GetTransform();
    sample->Init(mesh, material, shader, now + sampleLife, pose.Position(), pose.Rotation(), pose.LossyScale());
    sample->fade = MaterialTools::Instance()->FadeOut(sample->Renderer(), shaderColorProp, sampleLife,
                                                      sample->slice.Get(), true);
    _samples.push_back(sample);
  }
}

void MotionTrace::Recycle(MotionSample& sample) {
  // Retire comes first because it reads the sample, which the second Collect may destroy.
  _poolMesh.Collect(sample.Retire());
  // A full pool lets the sample go, and its object with it.
  _pool.Collect(&sample);
}

void MotionTrace::OnFrame() {
  const float now = GetWorld().GetClock().TimeSinceSceneLoad();
  if (SceneObject* go = target.Get(); go != nullptr && _active && now >= _nextSamepleTimer) {
    DoSample(*go);
    // Counted from now, not from the time that was due: with an interval of 0.05, a copy due at
    // 1.00 but taken at 1.02 puts the next at 1.07. A long frame thus gives one round of copies,
    // not several.
    _nextSamepleTimer = now + sampleInterval;
  }
  // Copies expire even once the target is gone, so that none is left out of the pools.
  for (MotionSample* s : _samples) {
    if (s->expireTimer <= now) _remove.push_back(s);
  }
  if (_remove.empty()) return;
  // The list is purged before recycling, since the test reads each sample and a full pool would
  // already have destroyed some. It uses the same `now` as the loop above, so both pick the same
  // samples.
  std::erase_if(_samples, [now](const MotionSample* s) { return s->expireTimer <= now; });
  for (MotionSample* s : _remove) Recycle(*s);
  _remove.clear();
}

void MotionTrace::VisitFields(engine::FieldVisitor& v) {
  engine::VisitField(v, "target", target);
  engine::VisitField(v, "traceShader", traceShader);
  engine::VisitField(v, "sampleInterval", sampleInterval);
  engine::VisitField(v, "sampleLife", sampleLife);
  engine::VisitField(v, "shaderColorProp", shaderColorProp);
}

}  // namespace Daruvex::Effect
