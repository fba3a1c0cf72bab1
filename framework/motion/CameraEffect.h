#pragma once
// Camera effects that run by themselves on the service's own object: slow motion eases a
// camera's field of view and the global time scale to targets, holds them and eases them back;
// a picture of what a camera shows is written as a PNG file in the data directory.
//
//   CameraEffect::Instance()->SlowMotion(camera, 0.2f, 30.0f, 1.0f, 2.0f, 0.5f);
//   CameraEffect::Instance()->TakePicture(camera, "Screenshots/hit");  // <data dir>/Screenshots/hit.png
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/foundation/pattern/StandAloneSingleton.h"

namespace engine {
class Camera;
}

namespace Daruvex::Camera {

// Reached through Instance(), which creates its hidden object on first use.
class CameraEffect : public Pattern::StandAloneSingleton<CameraEffect> {
 public:
  CameraEffect() = default;

  // Eases the field of view to `fov` and the time scale to `timeScale` over `effectTime`, holds
  // them for `restoreDelayTime`, then eases both back over `restoreTime`; every time is game
  // time, which the effect itself slows. Nothing changes before the end of the calling frame,
  // and a duration of 0 arrives in its first step. Empty handle, with nothing started, for a
  // null camera, while the time scale is not exactly 1 (a slow motion already runs), and for a
  // `timeScale` that is not above 0 (game time would stop and never bring the effect back). One
  // started earlier in the same frame is replaced. A camera destroyed mid-effect (with its scene)
  // ends it with the time scale back where it was.
  engine::RoutineHandle SlowMotion(engine::Camera* camera, float timeScale, float fov, float effectTime,
                                   float restoreDelayTime, float restoreTime);

  // At the end of this frame, reads the camera's viewport (headless: its clear colour) and writes
  // it as "<fileName>.png" inside the data directory, replacing any file of that name. Empty
  // handle for a null camera, or a name that would lead outside the data directory. Each request
  // writes its own file: a second one in the same frame does not cancel the first.
  engine::RoutineHandle TakePicture(engine::Camera* camera, const std::string& fileName);

 private:
  engine::Routine SlowMotionImpl(engine::Ref<engine::Camera> camera, float timeScale, float fov, float effectTime,
                                 float restoreDelayTime, float restoreTime);
  engine::Routine TakePictureImpl(engine::Ref<engine::Camera> camera, std::string file);

  engine::RoutineHandle slowMotion_;  // the running slow motion, replaced by a new one
};

}  // namespace Daruvex::Camera
