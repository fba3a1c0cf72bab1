/*
 * Runs two effects as routines that outlast the call that starts them: a slow motion and a picture
 * written to a file. The public methods check their input at once and return an empty handle on
 * refusal; the private routines do the work from the end of the frame on. Each routine holds the
 * camera by Ref and looks it up again after waiting, since it may be destroyed meanwhile. The
 * world clock's time scale is shared state: it marks a slow motion as running and also slows the
 * effect's own timers.
 */
#include "framework/motion/CameraEffect.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/AppServices.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelTexture.h"
#include "engine/render/ScreenCapture.h"
#include "framework/foundation/utilities/MathTools.h"
#include "framework/foundation/utilities/TimedEffect.h"

namespace Daruvex::Camera {

using engine::Ref;
using engine::RoutineHandle;

namespace {

// One value eased from `start` to `end` over `duration` seconds by the Hermite curve, with its
// own timer; it lands exactly on `end` when it arrives.
struct EasedValue {
  float start = 0.0f;
  float end = 0.0f;
  float duration = 0.0f;
  float timer = 0.0f;
  bool arrived = false;

  // The timer is compared before the division, so a duration of 0 arrives at once and never
  // divides by 0. With a duration of 2 and steps of 0.5 the curve is read at 0.25, 0.5 and 0.75,
  // and the fourth step returns `end`.
  float Step(float delta) {
    timer += delta;
    if (timer >= duration) {
      timer = duration;
      arrived = true;
      return end;
    }
    return Utilities::MathTools::Hermite(start, end, timer / duration);
  }
};

}  // namespace

RoutineHandle CameraEffect::SlowMotion(engine::Camera* camera, float timeScale, float fov, float effectTime,
                                       float restoreDelayTime, float restoreTime) {
  if (camera == nullptr) {
    engine::Log::Warning("CameraEffect.SlowMotion: no camera", this);
    return {};
  }
  // Written as a negation so that a NaN time scale, which fails the comparison, is refused as
  // well.
  if (!(timeScale > 0.0f) || !std::isfinite(fov)) {
    engine::Log::Error("CameraEffect.SlowMotion: time scale " + std::to_string(timeScale) + " and field of view " +
                           std::to_string(fov) + " refused (the time scale must be above 0)",
                       this);
    return {};
  }
  if (GetWorld().GetClock().TimeScale() != 1.0f) return {};
  // An earlier one can still be pending here with the scale at 1, as it changes nothing before the
  // end of the frame; without the stop both would drive the same clock.
  StopRoutine(slowMotion_);
  slowMotion_ = Utilities::StartTimedEffect(*this, SlowMotionImpl(Ref<engine::Camera>(camera), timeScale, fov,
                                                                  effectTime, restoreDelayTime, restoreTime));
  return slowMotion_;
}

engine::Routine CameraEffect::SlowMotionImpl(Ref<engine::Camera> camera, float timeScale, float fov, float effectTime,
                                             float restoreDelayTime, float restoreTime) {
  engine::Clock& clock = GetWorld().GetClock();
  const float baseFov = camera->fieldOfView;
  const float baseTimeScale = clock.TimeScale();
  EasedValue fovEase{baseFov, fov, effectTime};
  EasedValue slowEase{baseTimeScale, timeScale, effectTime};
  bool inRestore = false;
  Utilities::FrameStep frame;
  co_await engine::EndOfFrame{};
  for (;;) {
    engine::Camera* cam = camera.Get();
    if (cam == nullptr) {
      // Gone with its scene: the game must not stay slowed.
      clock.SetTimeScale(baseTimeScale);
      co_return;
    }
    // True only after the way back: the first arrival is replaced below by fresh values with
    // `arrived` false.
    if (fovEase.arrived && slowEase.arrived) co_return;
    // After the hold the routine resumes mid-frame; that frame's time counts once.
    if (frame.Take()) {
      const float delta = clock.DeltaTime();
      if (!fovEase.arrived) cam->fieldOfView = fovEase.Step(delta);
      if (!slowEase.arrived) clock.SetTimeScale(slowEase.Step(delta));
    }
    co_await engine::EndOfFrame{};
    if (fovEase.arrived && slowEase.arrived && !inRestore) {
      // The way back starts from the targets just reached, with new timers. The hold counts game
      // time: at a scale of 0.2, a delay of 2 lasts 10 real seconds.
      fovEase = EasedValue{fovEase.end, baseFov, restoreTime};
      slowEase = EasedValue{slowEase.end, baseTimeScale, restoreTime};
      inRestore = true;
      co_await engine::WaitSeconds{restoreDelayTime};
    }
  }
}

RoutineHandle CameraEffect::TakePicture(engine::Camera* camera, const std::string& fileName) {
  if (camera == nullptr) {
    engine::Log::Warning("CameraEffect.TakePicture: no camera", this);
    return {};
  }
  // The extension goes on before the path check, so the name checked is the name written.
  std::string file = fileName + ".png";
  const engine::AppServices* app = GetWorld().GetSystem<engine::AppServices>();
  if (app == nullptr) {
    engine::Log::Error("CameraEffect.TakePicture: no data directory to write '" + file + "' in", this);
    return {};
  }
  // The name comes from the caller: it may only name a place in the data directory (refusals
  // are logged there).
  if (!app->ResolvePath(file)) return {};
  return Utilities::StartTimedEffect(*this, TakePictureImpl(Ref<engine::Camera>(camera), std::move(file)));
}

engine::Routine CameraEffect::TakePictureImpl(Ref<engine::Camera> camera, std::string file) {
  // What the frame shows is complete only at its end.
  co_await engine::EndOfFrame{};
  const engine::Camera* cam = camera.Get();
  if (cam == nullptr) {
    engine::Log::Warning("CameraEffect.TakePicture: the camera was destroyed before '" + file + "' was taken", this);
    co_return;
  }
  std::unique_ptr<engine::PixelTexture> picture = engine::ScreenCapture::Of(GetWorld()).CaptureCamera(*cam);
  if (!picture) co_return;  // a viewport of no pixels, logged
  const std::vector<std::uint8_t> png = engine::ScreenCapture::EncodeToPng(*picture);
  picture.reset();
  if (png.empty()) co_return;
  if (const engine::AppServices* app = GetWorld().GetSystem<engine::AppServices>()) app->WriteBytes(file, png);
}

}  // namespace Daruvex::Camera
