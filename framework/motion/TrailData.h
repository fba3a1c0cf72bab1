#pragma once
// One weapon-swing ribbon of a TrailMgr. While its clip plays and the clip's normalized time lies
// inside one of its windows, every frame samples the pose of a marker object (a blade tip), the
// samples of the current window are smoothed into a dense curve, and a ribbon mesh on the marker
// fades behind it: each smoothed sample lives `sampleLife` seconds.
//
// The ribbon runs back along the marker's forward axis (two vertices across), or, for a stab,
// across its right axis on both sides (three). Texture u is the sample's age over its life: 0 at
// the newest sample, 1 at those about to go. Samples are the shared pool's; a trail keeps the
// ones it is done with for its next swing and gives them all back to the pool when it ends.
#include <string>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "framework/motion/SamplePointData.h"

namespace Daruvex::Anim {
class AnimProxy;
}

namespace Daruvex::Effect {

// How the raw samples of a window become the smoothed ones.
enum class InterpolationMode : int {
  LINE = 0,        // each pair spherically blended, `_smoothVal` samples per pair
  CATMULLROM = 1,  // a Catmull-Rom spline through them, `_smoothVal` steps per segment
  BEZIER = 2,      // a midpoint-Bezier path of 10 x `_smoothVal` points
};

// A window of the clip's normalized time: from `startNormalizedTime` (inclusive) to
// `stopNormalizedTime` (exclusive).
struct SampleClipNormalizedTime : engine::Reflected {
  float startNormalizedTime = 0.0f;
  float stopNormalizedTime = 0.0f;
  bool sampling = false;  // the window is active
  void VisitFields(engine::FieldVisitor& v) override;
};

class TrailData : public engine::Reflected {
 public:
  TrailData() = default;
  // Copies carry the designer fields only: a copy starts without samples or mesh.
  TrailData(const TrailData& other);
  TrailData& operator=(const TrailData& other);
  TrailData(TrailData&& other) noexcept;
  TrailData& operator=(TrailData&& other) noexcept;
  ~TrailData() override;

  // Designer fields.
  bool isStab = false;
  engine::Ref<engine::SceneObject> trail;  // the marker: sampled, and carries the ribbon mesh
  engine::Material mat;                    // the ribbon's material
  float sampleLife = 0.1f;                 // seconds
  float trailWidth = 0.5f;
  std::string clip;                        // the clip during which the trail samples
  std::vector<SampleClipNormalizedTime> clipNormalizedTimes;

  void VisitFields(engine::FieldVisitor& v) override;

  // Finds or adds the marker's mesh filter and renderer, gives the renderer `mat`, and sets the
  // smoothing density to the integer part of 2 x `smooth` (kept within 0..1000).
  void Init(const engine::Material& mat, float smooth);
  // Samples while `animProxy` plays the clip, then rebuilds the ribbon (which ages out either
  // way). While the clip is not playing every window is inactive, so that a swing cut short
  // does not join the next one.
  void OnUpdate(const Anim::AnimProxy* animProxy, InterpolationMode interpolationMode);

  // The steps of OnUpdate.
  // For each window the clip's normalized time is in: a window just entered starts a new swing
  // (its raw samples go); then the marker's pose joins the raw samples and the smoothed ones are
  // made again. A window the time has reached the stop of goes inactive.
  void RawSample(const Anim::AnimProxy& animProxy, InterpolationMode interpolationMode);
  // Every smoothed sample made again from the raw ones.
  void MakeSmooth(InterpolationMode interpolationMode);
  // Every pair of raw samples spherically blended (positions about the world origin).
  void MakeSamplesByLine();
  void MakeSamplesBySpline();
  // Adds a smoothed sample as the newest; false when it lies closer than `_minSampleDistance` to
  // the newest one, or has already outlived `sampleLife`.
  bool InsertSample(const engine::Vector3& pos, const engine::Vector3& forward, const engine::Vector3& right,
                    float timer);
  // Drops the samples that outlived their life and refills the ribbon mesh in the marker's local
  // space; a ribbon of fewer than two samples is cleared.
  void BuildTrailMesh();

  // The raw samples of the current window, oldest first.
  int RawSampleCount() const { return static_cast<int>(_rawSamples.size()); }
  const SamplePointData& RawSampleAt(int i) const { return *_rawSamples[static_cast<std::size_t>(i)]; }
  // The smoothed samples, newest first (0 is the newest).
  int SampleCount() const { return static_cast<int>(_samples.size()); }
  const SamplePointData& SampleAt(int i) const { return *_samples[_samples.size() - 1 - static_cast<std::size_t>(i)]; }
  int SmoothVal() const { return _smoothVal; }
  float MinSampleDistance() const { return _minSampleDistance; }
  engine::MeshFilter* MeshFilter() const { return _meshFilter.Get(); }
  engine::MeshRenderer* MeshRenderer() const { return _meshRenderer.Get(); }

 private:
  // Time since the marker's scene was loaded.
  float Now() const;
  SamplePointData* TakeSample();
  void GiveBack(std::vector<SamplePointData*>& samples);
  void ReturnAllToPool();
  void ClearMesh();
  // The line blend of the pairs of raw samples from (first - 1, first) on.
  void BlendPairs(std::size_t first);
  void CopyDesign(const TrailData& other);
  void MoveFrom(TrailData& other) noexcept;

  // The smoothed samples are kept oldest first, so that the newest is inserted at the back; the
  // accessors above give them newest first.
  std::vector<SamplePointData*> _rawSamples;
  std::vector<SamplePointData*> _samples;
  std::vector<SamplePointData*> _spares;  // taken from the pool and free again, for the next ones
  engine::Ref<engine::MeshFilter> _meshFilter;
  engine::Ref<engine::MeshRenderer> _meshRenderer;
  int _smoothVal = 10;
  std::size_t _lineBlendedRaw = 0;  // raw samples the smoothed ones are the line blend of; 0: none
  float _minSampleDistance = 0.01f;
  std::vector<engine::Vector3> _rawPosList;
  std::vector<engine::Vector3> _samplePosList;
  // The ribbon's arrays, refilled every frame.
  std::vector<engine::Vector3> _vertices;
  std::vector<int> _triangles;
  std::vector<engine::Vector2> _uvs;
};

}  // namespace Daruvex::Effect
