/*
 * Drives a camera from whichever virtual cameras the shot list gives for the current time. MixAt
 * turns a time into at most two shot indices and a weight; ProcessFrame looks those indices up in
 * the cameras resolved by CreateBehaviour, reads their poses live, blends them if needed and
 * writes the result with ApplyPose. The index lookup needs the shot list to keep its size and
 * order after the behaviour is made. Settle must run earlier, because MixAt assumes start order.
 */
#include "engine/sequence/CameraTrack.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/math/ScalarMath.h"
#include "engine/math/VectorMath.h"
#include "engine/sequence/ClipGraphContext.h"

namespace engine {

void CameraShot::VisitFields(FieldVisitor& v) {
  v.Visit("start", start);
  v.Visit("duration", duration);
  VisitField(v, "camera", camera);
}

CameraTrack::Mix CameraTrack::MixAt(double t) const {
  Mix mix;
  // Shots are in start order, so the first found walking back is the latest starting one. A
  // shot holds its end time too, so the last frame of a sequence still shows its last shot.
  for (int i = static_cast<int>(shots.size()) - 1; i >= 0; --i) {
    const CameraShot& s = shots[static_cast<std::size_t>(i)];
    // Both ends are inclusive here, unlike TrackSpan::Contains, so two touching shots both match
    // at the shared time.
    if (t < s.start || t > s.End()) continue;
    if (mix.to < 0) {
      mix.to = i;
    } else {
      mix.from = i;
      break;
    }
  }
  if (mix.from < 0) return mix;
  const CameraShot& in = shots[static_cast<std::size_t>(mix.to)];
  const CameraShot& out = shots[static_cast<std::size_t>(mix.from)];
  // Shots over 0..4 and 3..6 overlap for 1 second. At t = 3.25 the linear share is 0.25, which the
  // smoothstep below eases to 0.15625; at 3.5 both are 0.5.
  const double overlap = out.End() - in.start;
  // Shots that only touch cut at once.
  if (overlap <= 0.0) {
    // Also keeps the division below away from zero. At t = 4, shots over 0..4 and 4..6 give the
    // second alone, at the default blend of 1.
    mix.from = -1;
    return mix;
  }
  const float s = Clamp01(static_cast<float>((t - in.start) / overlap));
  mix.blend = s * s * (3.0f - 2.0f * s);
  return mix;
}

double CameraTrack::End() const { return LatestEnd(shots); }

void CameraTrack::Settle(const TrackProblem& report) {
  SettleList(
      shots, "shots",
      [](const CameraShot& s) -> const char* {
        if (s.start < 0.0 || s.duration < 0.0) return "a shot's start and duration cannot be negative";
        if (!s.camera.IsSet()) return "a shot needs a virtual camera";
        return nullptr;
      },
      [](const CameraShot& s) { return s.start; }, report);
}

std::unique_ptr<ClipBehaviour> CameraTrack::CreateBehaviour(ClipGraphContext& context) const {
  Camera* camera = context.Resolve(target, "target");
  if (camera == nullptr) return nullptr;
  std::vector<Ref<VirtualCamera>> cameras;
  cameras.reserve(shots.size());
  // An unresolved camera still takes a slot, as a null entry; skipping it would shift the later
  // cameras against their shot indices.
  for (const CameraShot& s : shots) cameras.emplace_back(context.Resolve(s.camera, "shots.camera"));
  return std::make_unique<CameraTrackBehaviour>(*this, Ref<Camera>(camera), std::move(cameras));
}

void CameraTrack::VisitFields(FieldVisitor& v) {
  VisitField(v, "target", target);
  VisitField(v, "shots", shots);
}

void CameraTrackBehaviour::ProcessFrame(const ClipFrame& frame) {
  Camera* camera = target_.Get();
  if (camera == nullptr) return;
  const CameraTrack::Mix mix = track_.MixAt(frame.localTime);
  const VirtualCamera* to = mix.to >= 0 ? cameras_[static_cast<std::size_t>(mix.to)].Get() : nullptr;
  const VirtualCamera* from = mix.from >= 0 ? cameras_[static_cast<std::size_t>(mix.from)].Get() : nullptr;
  // A missing incoming camera leaves the real one as it is, even when `from` resolves. A missing
  // outgoing one drops the blend and shows `to` in full.
  if (to == nullptr) return;
  if (from == nullptr) {
    ApplyPose(*camera, PoseOf(*to));
  } else {
    ApplyPose(*camera, BlendPoses(PoseOf(*from), PoseOf(*to), mix.blend));
  }
}

CameraPose PoseOf(const VirtualCamera& camera) {
  const Transform& t = camera.GetTransform();
  return CameraPose{t.Position(), t.Rotation(), camera.lens};
}

CameraPose BlendPoses(const CameraPose& a, const CameraPose& b, float t) {
  CameraPose p;
  p.position = Lerp(a.position, b.position, t);
  // Dutch is blended apart from the rotation, as a plain number, and joins it in ApplyPose.
  p.rotation = Slerp(a.rotation, b.rotation, t);
  p.lens.fieldOfView = Lerp(a.lens.fieldOfView, b.lens.fieldOfView, t);
  p.lens.nearClipPlane = Lerp(a.lens.nearClipPlane, b.lens.nearClipPlane, t);
  p.lens.farClipPlane = Lerp(a.lens.farClipPlane, b.lens.farClipPlane, t);
  p.lens.orthographicSize = Lerp(a.lens.orthographicSize, b.lens.orthographicSize, t);
  p.lens.dutch = Lerp(a.lens.dutch, b.lens.dutch, t);
  return p;
}

void ApplyPose(Camera& camera, const CameraPose& pose) {
  // Multiplying on the right applies the roll about the pose's own forward axis, so it tilts the
  // picture without changing where the camera looks.
  camera.GetTransform().SetPositionAndRotation(pose.position, pose.rotation * AngleAxis(pose.lens.dutch, Vec3::forward));
  camera.fieldOfView = pose.lens.fieldOfView;
  camera.nearClipPlane = pose.lens.nearClipPlane;
  camera.farClipPlane = pose.lens.farClipPlane;
  camera.orthographicSize = pose.lens.orthographicSize;
}

}  // namespace engine
