/*
 * Draws a ribbon behind a marker object while a clip plays within given windows of its normalized
 * time. Init comes first: it sets the smoothing density and gives the marker its mesh components.
 * Each OnUpdate then records the marker's pose as a raw sample, smooths the raw samples into
 * _samples, drops the expired ones and rebuilds the mesh. Samples are owned as raw pointers in
 * _rawSamples, _samples or _spares; they circulate between these lists and return to the shared
 * pool when the trail is destroyed or assigned over.
 */
#include "framework/motion/TrailData.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/ScalarMath.h"
#include "engine/math/VectorMath.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "framework/foundation/utilities/MathTools.h"
#include "framework/foundation/utilities/MeshTools.h"
#include "framework/motion/AnimProxy.h"

namespace Daruvex::Effect {

namespace {

using engine::Vector2;
using engine::Vector3;

// Limits the density, which is twice the smoothing value, so smoothing has effect up to 500.
constexpr int kMaxSmoothVal = 1000;

// Whether a sample taken at `timer` has outlived `life` at `now`.
bool Expired(float now, float timer, float life) { return now > life + timer; }

}  // namespace

void SampleClipNormalizedTime::VisitFields(engine::FieldVisitor& v) {
  engine::VisitField(v, "startNormalizedTime", startNormalizedTime);
  engine::VisitField(v, "stopNormalizedTime", stopNormalizedTime);
}

// ---- Copies and moves ------------------------------------------------------------------------

TrailData::TrailData(const TrailData& other) : engine::Reflected(other) { CopyDesign(other); }

TrailData& TrailData::operator=(const TrailData& other) {
  if (this != &other) {
    ReturnAllToPool();
    CopyDesign(other);
  }
  return *this;
}

TrailData::TrailData(TrailData&& other) noexcept : engine::Reflected(other) { MoveFrom(other); }

TrailData& TrailData::operator=(TrailData&& other) noexcept {
  if (this != &other) {
    // Must come before MoveFrom, which overwrites the lists and would lose the samples they own.
    ReturnAllToPool();
    MoveFrom(other);
  }
  return *this;
}

TrailData::~TrailData() { ReturnAllToPool(); }

// Leaves out samples, mesh components and density: two trails holding the same sample pointers
// would both return them to the pool.
void TrailData::CopyDesign(const TrailData& other) {
  isStab = other.isStab;
  trail = other.trail;
  mat = other.mat;
  sampleLife = other.sampleLife;
  trailWidth = other.trailWidth;
  clip = other.clip;
  clipNormalizedTimes = other.clipNormalizedTimes;
  for (SampleClipNormalizedTime& w : clipNormalizedTimes) w.sampling = false;
}

void TrailData::MoveFrom(TrailData& other) noexcept {
  isStab = other.isStab;
  trail = other.trail;
  mat = std::move(other.mat);
  sampleLife = other.sampleLife;
  trailWidth = other.trailWidth;
  clip = std::move(other.clip);
  clipNormalizedTimes = std::move(other.clipNormalizedTimes);
  _rawSamples = std::move(other._rawSamples);
  _samples = std::move(other._samples);
  _spares = std::move(other._spares);
  // A moved-from vector is only promised to be valid, not empty; a pointer left in it would be
  // collected twice.
  other._rawSamples.clear();
  other._samples.clear();
  other._spares.clear();
  _meshFilter = other._meshFilter;
  _meshRenderer = other._meshRenderer;
  _smoothVal = other._smoothVal;
  _lineBlendedRaw = other._lineBlendedRaw;
  other._lineBlendedRaw = 0;
  _minSampleDistance = other._minSampleDistance;
}

void TrailData::VisitFields(engine::FieldVisitor& v) {
  engine::VisitField(v, "isStab", isStab);
  engine::VisitField(v, "trail", trail);
  engine::VisitField(v, "mat", mat);
  engine::VisitField(v, "sampleLife", sampleLife);
  engine::VisitField(v, "trailWidth", trailWidth);
  engine::VisitField(v, "clip", clip);
  engine::VisitField(v, "clipNormalizedTimes", clipNormalizedTimes);
}

// ---- Samples ---------------------------------------------------------------------------------

float TrailData::Now() const {
  // Samples are stamped and aged by the clock of the marker's own world; without a marker the
  // global time stands in.
  const engine::SceneObject* marker = trail.Get();
  return marker != nullptr ? marker->GetWorld().GetClock().TimeSinceSceneLoad() : engine::Time::TimeSinceSceneLoad();
}

// A ribbon remakes hundreds of samples a frame: its own free ones come first, so that a steady
// swing takes nothing from the shared pool and the pool's capacity drops nothing.
SamplePointData* TrailData::TakeSample() {
  if (_spares.empty()) return SamplePointData::pool.Get();
  SamplePointData* s = _spares.back();
  _spares.pop_back();
  // A spare bypasses the pool and its reset, so the old pose is cleared here.
  SamplePointData::Reset(*s);
  return s;
}

void TrailData::GiveBack(std::vector<SamplePointData*>& samples) {
  _spares.insert(_spares.end(), samples.begin(), samples.end());
  samples.clear();
}

void TrailData::ReturnAllToPool() {
  // A sample is in just one of the three lists at a time, so none is collected twice.
  for (std::vector<SamplePointData*>* list : {&_rawSamples, &_samples, &_spares}) {
    for (SamplePointData* s : *list) SamplePointData::pool.Collect(s);
    list->clear();
  }
  _lineBlendedRaw = 0;
}

// ---- Steps -----------------------------------------------------------------------------------

void TrailData::Init(const engine::Material& material, float smooth) {
  const float density = 2.0f * smooth;
  // Written as a negated range test so that NaN, which fails every comparison, is reported too.
  if (!(density >= 0.0f && density <= static_cast<float>(kMaxSmoothVal))) {
    engine::Log::Warning("TrailMgr: smoothing " + std::to_string(smooth) + " is outside 0.." +
                         std::to_string(kMaxSmoothVal / 2) + "; it is kept within it");
  }
  _lineBlendedRaw = 0;  // blended at another density
  // NaN is caught first because converting it to an integer is undefined. The fraction is cut off:
  // smoothing 0.7 gives 1.4 and is kept as 1.
  _smoothVal = std::isnan(density) ? 0 : static_cast<int>(std::clamp(density, 0.0f, static_cast<float>(kMaxSmoothVal)));
  engine::SceneObject* marker = trail.Get();
  if (marker == nullptr) {
    engine::Log::Error("TrailMgr: a trail of clip \"" + clip + "\" has no marker object; it draws nothing");
    return;
  }
  engine::MeshFilter* filter = marker->GetComponent<engine::MeshFilter>();
  if (filter == nullptr) filter = &marker->AddComponent<engine::MeshFilter>();
  engine::MeshRenderer* renderer = marker->GetComponent<engine::MeshRenderer>();
  if (renderer == nullptr) renderer = &marker->AddComponent<engine::MeshRenderer>();
  renderer->SetSharedMaterial(std::make_shared<engine::Material>(material));
  _meshFilter = filter;
  _meshRenderer = renderer;
}

void TrailData::OnUpdate(const Anim::AnimProxy* animProxy, InterpolationMode interpolationMode) {
  if (animProxy != nullptr && animProxy->IsPlaying(clip)) {
    RawSample(*animProxy, interpolationMode);
  } else {
    for (SampleClipNormalizedTime& w : clipNormalizedTimes) w.sampling = false;
  }
  // Runs even when the clip is not playing, so that a finished ribbon shrinks away as its samples
  // expire.
  BuildTrailMesh();
}

void TrailData::RawSample(const Anim::AnimProxy& animProxy, InterpolationMode interpolationMode) {
  const engine::SceneObject* marker = trail.Get();
  if (marker == nullptr) return;
  const float t = animProxy.GetNormalizedTime(clip);
  for (SampleClipNormalizedTime& w : clipNormalizedTimes) {
    if (t < w.startNormalizedTime) continue;
    // The window is half open: with 0.2 to 0.5, t = 0.2 is sampled and t = 0.5 is not.
    if (t >= w.stopNormalizedTime) {
      w.sampling = false;
      continue;
    }
    if (!w.sampling) {
      // A new swing: the last one's raw samples go.
      w.sampling = true;
      GiveBack(_rawSamples);
      // Zero sends MakeSmooth into its full rebuild, which also removes the last swing's smoothed
      // samples.
      _lineBlendedRaw = 0;
    }
    const engine::Transform& pose = marker->GetTransform();
    SamplePointData* s = TakeSample();
    s->pos = pose.Position();
    s->forward = pose.Forward();
    s->right = pose.Right();
    s->sampleTimer = Now();
    _rawSamples.push_back(s);
    MakeSmooth(interpolationMode);
  }
}

void TrailData::MakeSmooth(InterpolationMode interpolationMode) {
  // In the line mode each pair of raw samples gives samples of its own, so when one raw sample
  // has joined those the smoothed ones were blended from, only the newest pair is blended: the
  // older pairs would give again what they gave (less what has outlived its life, which the mesh
  // step drops). This keeps a long swing's frame to one pair's work.
  const std::size_t raw = _rawSamples.size();
  // With 4 raw samples blended and a fifth added, BlendPairs(4) handles just the pair of indices 3
  // and 4.
  if (interpolationMode == InterpolationMode::LINE && _lineBlendedRaw > 0 && _lineBlendedRaw + 1 == raw) {
    _rawPosList.push_back(_rawSamples.back()->pos);
    BlendPairs(raw - 1);
    _lineBlendedRaw = raw;
    return;
  }
  _rawPosList.clear();
  for (const SamplePointData* s : _rawSamples) _rawPosList.push_back(s->pos);
  _samplePosList.clear();
  GiveBack(_samples);
  _lineBlendedRaw = 0;
  switch (interpolationMode) {
    case InterpolationMode::LINE:
      MakeSamplesByLine();
      // Set even when a lone raw sample formed no pair, so the second one can already take the
      // short path.
      _lineBlendedRaw = raw;
      break;
    // Splines are remade whole, because MakeSamplesBySpline spreads axes and time over the entire
    // curve and one more raw sample shifts them along it.
    case InterpolationMode::CATMULLROM:
      Utilities::MathTools::GetCatmullRomSplineFullPathPoints(_rawPosList, false, _samplePosList, _smoothVal);
      MakeSamplesBySpline();
      break;
    case InterpolationMode::BEZIER:
      Utilities::MathTools::GetBezierSplineFullPathPoints(_rawPosList, _samplePosList, _smoothVal * 10);
      MakeSamplesBySpline();
      break;
  }
}

void TrailData::MakeSamplesByLine() { BlendPairs(1); }

// `first` is the index of the later sample of the first pair; 0 counts as 1, since sample 0 has no
// predecessor. Results are appended, so pairs must be blended in time order.
void TrailData::BlendPairs(std::size_t first) {
  if (_rawSamples.size() < 2 || _smoothVal < 1) return;
  // A density of 1 takes each pair's two ends: the raw samples themselves.
  const int steps = std::max(_smoothVal, 2);
  const float now = Now();
  for (std::size_t i = std::max<std::size_t>(first, 1); i < _rawSamples.size(); ++i) {
    const SamplePointData& a = *_rawSamples[i - 1];
    const SamplePointData& b = *_rawSamples[i];
    // Every sample of a pair whose ends have both outlived their life would be refused (the end
    // as the blend computes it, to the last bit).
    const float newest = std::max(a.sampleTimer, engine::LerpUnclamped(a.sampleTimer, b.sampleTimer, 1.0f));
    if (Expired(now, newest, sampleLife)) continue;
    const engine::SphericalBlend pos = engine::SphericalBlend::Between(a.pos, b.pos);
    const engine::SphericalBlend forward = engine::SphericalBlend::Between(a.forward, b.forward);
    const engine::SphericalBlend right = engine::SphericalBlend::Between(a.right, b.right);
    for (int step = 0; step < steps; ++step) {
      // At least 2 steps keep the divisor above zero. With 5 steps s is 0, 0.25, 0.5, 0.75 and 1,
      // so a pair's end is offered again as the next pair's start; InsertSample's distance test
      // can refuse the repeat.
      const float s = static_cast<float>(step) / static_cast<float>(steps - 1);
      const float timer = engine::LerpUnclamped(a.sampleTimer, b.sampleTimer, s);
      if (Expired(now, timer, sampleLife)) continue;
      InsertSample(pos.At(s), engine::Normalized(forward.At(s)), engine::Normalized(right.At(s)), timer);
    }
  }
}

void TrailData::MakeSamplesBySpline() {
  const std::size_t n = _samplePosList.size();
  if (n == 0 || _rawSamples.empty()) return;
  const SamplePointData& first = *_rawSamples.front();
  const SamplePointData& last = *_rawSamples.back();
  for (std::size_t i = 0; i < n; ++i) {
    // A single point stands at the start rather than at 0/0.
    const float s = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f;
    // Axes and time come from the first and last raw samples alone: of 5 points the middle one has
    // s = 0.5 and the mean of the two timers.
    InsertSample(_samplePosList[i], engine::Normalized(engine::LerpUnclamped(first.forward, last.forward, s)),
                 engine::Normalized(engine::LerpUnclamped(first.right, last.right, s)),
                 engine::LerpUnclamped(first.sampleTimer, last.sampleTimer, s));
  }
}

bool TrailData::InsertSample(const Vector3& pos, const Vector3& forward, const Vector3& right, float timer) {
  // Measured from the last accepted sample, not the last offered one, so tiny moves add up until
  // one is far enough.
  if (!_samples.empty() && engine::Distance(pos, _samples.back()->pos) < _minSampleDistance) return false;
  if (Expired(Now(), timer, sampleLife)) return false;
  SamplePointData* s = TakeSample();
  s->pos = pos;
  s->forward = forward;
  s->right = right;
  s->sampleTimer = timer;
  _samples.push_back(s);
  return true;
}

void TrailData::ClearMesh() {
  engine::MeshFilter* filter = _meshFilter.Get();
  if (filter != nullptr && filter->GetMesh().VertexCount() > 0) filter->GetMesh().Clear();
}

void TrailData::BuildTrailMesh() {
  const float now = Now();
  // The oldest samples first: drop those that outlived their life.
  std::size_t expired = 0;
  while (expired < _samples.size() && Expired(now, _samples[expired]->sampleTimer, sampleLife)) ++expired;
  // The scan above stops at the first live sample, so it relies on _samples being in time order.
  if (expired > 0) {
    _spares.insert(_spares.end(), _samples.begin(), _samples.begin() + static_cast<std::ptrdiff_t>(expired));
    _samples.erase(_samples.begin(), _samples.begin() + static_cast<std::ptrdiff_t>(expired));
  }
  // Fewer than two samples make no ribbon, and none is left from before.
  const engine::SceneObject* marker = trail.Get();
  if (_samples.size() < 2 || marker == nullptr) {
    ClearMesh();
    return;
  }

  // Samples are in world space but the mesh moves with the marker; converting them by the current
  // matrix each frame keeps the older part of the ribbon where it was laid.
  const engine::Matrix4x4 toLocal = marker->GetTransform().WorldToLocalMatrix();
  // A stab ribbon has the sample point and an edge half a width to either side along the right
  // axis; otherwise the second edge lies a full width back along the forward axis.
  const int across = isStab ? 3 : 2;
  const int n = SampleCount();
  _vertices.resize(static_cast<std::size_t>(n * across));
  _uvs.resize(_vertices.size());
  for (int i = 0; i < n; ++i) {
    const SamplePointData& s = SampleAt(i);
    // u is the age as a share of the life: 0.1 seconds of 0.5 gives 0.2. The first sample is
    // pinned to 0, and a life of zero or less gives 1 instead of a division by zero.
    const float u = i == 0 ? 0.0f : (sampleLife > 0.0f ? engine::Clamp01((now - s.sampleTimer) / sampleLife) : 1.0f);
    const std::size_t v = static_cast<std::size_t>(i * across);
    _vertices[v] = engine::MultiplyPoint(toLocal, s.pos);
    _uvs[v] = Vector2(u, 0.0f);
    if (isStab) {
      _vertices[v + 1] = engine::MultiplyPoint(toLocal, s.pos - s.right * (trailWidth * 0.5f));
      _vertices[v + 2] = engine::MultiplyPoint(toLocal, s.pos + s.right * (trailWidth * 0.5f));
      _uvs[v + 1] = Vector2(u, 1.0f);
      _uvs[v + 2] = Vector2(u, 1.0f);
    } else {
      _vertices[v + 1] = engine::MultiplyPoint(toLocal, s.pos - s.forward * trailWidth);
      _uvs[v + 1] = Vector2(u, 1.0f);
    }
  }
  _triangles.clear();
  for (int j = 0; j + 1 < n; ++j) {
    if (isStab) {
      const int w = 3 * j;
      // Each gap takes four triangles, two on each side of the centre line: w, w + 1, w + 4, w + 3
      // bound one half and w, w + 3, w + 5, w + 2 the other.
      for (int index : {w, w + 1, w + 3, w, w + 3, w + 2, w + 3, w + 1, w + 4, w + 3, w + 5, w + 2}) {
        _triangles.push_back(index);
      }
    } else {
      const int k = 2 * j;
      // Two triangles share the diagonal k + 1 to k + 2; for j = 1 they are 2, 3, 4 and 4, 3, 5.
      for (int index : {k, k + 1, k + 2, k + 2, k + 1, k + 3}) _triangles.push_back(index);
    }
  }
  if (Utilities::MeshTools* tools = Utilities::MeshTools::Instance()) {
    tools->MakeMesh(_meshFilter.Get(), _vertices, _triangles, _uvs);
  }
}

}  // namespace Daruvex::Effect
