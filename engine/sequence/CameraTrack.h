#pragma once
// A track that drives a real camera from virtual cameras: each shot names a virtual camera and
// a span; while the playhead is inside one shot the camera takes that virtual camera's world
// position and rotation (turned by the lens's dutch angle) and its lens (field of view, clip
// planes, orthographic size). Back-to-back shots cut; where two shots overlap the camera blends,
// easing in and out, from the earlier to the later over the overlap. Outside every shot, and
// once the sequence stops, the camera stays where the last frame left it. Put this track after
// any track that moves its virtual cameras: tracks are evaluated in document order.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/sequence/BoundTrack.h"
#include "engine/sequence/ExposedReference.h"
#include "engine/sequence/VirtualCamera.h"

namespace engine {

struct CameraShot : Reflected {
  double start = 0.0;
  double duration = 0.0;
  ExposedReference<VirtualCamera> camera;

  double End() const { return start + duration; }
  void VisitFields(FieldVisitor& v) override;
};

// What a camera is set to at one time.
struct CameraPose {
  Vector3 position{0.0f};
  Quaternion rotation = QuaternionIdentity();
  LensSettings lens;
};

class CameraTrack final : public BoundTrack {
 public:
  ExposedReference<Camera> target;
  std::vector<CameraShot> shots;

  // The shots that make the picture at t: `to` is the latest starting shot that holds t, `from`
  // the one it blends in from (the latest starting other shot holding t) or -1, and `blend`
  // the eased share of `to`. Both -1 outside every shot.
  struct Mix {
    int from = -1;
    int to = -1;
    float blend = 1.0f;
  };
  Mix MixAt(double t) const;

  double End() const override;
  void Settle(const TrackProblem& report) override;
  std::unique_ptr<ClipBehaviour> CreateBehaviour(ClipGraphContext& context) const override;
  void VisitFields(FieldVisitor& v) override;
};

class CameraTrackBehaviour final : public ClipBehaviour {
 public:
  CameraTrackBehaviour(const CameraTrack& track, Ref<Camera> target, std::vector<Ref<VirtualCamera>> cameras)
      : track_(track), target_(target), cameras_(std::move(cameras)) {}
  void ProcessFrame(const ClipFrame& frame) override;

 private:
  const CameraTrack& track_;
  Ref<Camera> target_;
  std::vector<Ref<VirtualCamera>> cameras_;  // one per shot
};

// The pose of a virtual camera, and a blend of two poses.
CameraPose PoseOf(const VirtualCamera& camera);
CameraPose BlendPoses(const CameraPose& a, const CameraPose& b, float t);
// Puts a camera at a pose.
void ApplyPose(Camera& camera, const CameraPose& pose);

}  // namespace engine
