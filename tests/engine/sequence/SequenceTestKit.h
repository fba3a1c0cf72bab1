/*
 * RecordingClip takes its label and two object references from a document. When a director builds
 * its graph, the clip creates a RecordingBehaviour tied to the log CurrentLog() points to at that
 * moment. The director's calls then become lines of label, call name and local time, in call
 * order, which tests compare as plain text.
 */
#pragma once
// A clip that writes what the director calls into a log, and helpers to build sequences.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/sequence/ClipAsset.h"
#include "engine/sequence/SequenceAsset.h"
#include "engine/sequence/SequenceDirector.h"
#include "engine/sequence/SubSequenceClip.h"
#include "engine/sequence/VirtualCamera.h"

namespace sequencetest {

struct CallLog {
  std::vector<std::string> lines;
};

// "%g" keeps six significant digits and drops trailing zeros: 1.0 gives "1", and 1.49999999 gives
// "1.5", so rounding noise from frame sums does not show.
inline std::string At(double t) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", t);
  return buf;
}

class RecordingBehaviour final : public engine::ClipBehaviour {
 public:
  // The log is borrowed and must outlive the behaviour; with null, nothing is recorded.
  RecordingBehaviour(std::string label, CallLog* log) : label_(std::move(label)), log_(log) {}
  std::function<void(RecordingBehaviour&, const engine::ClipFrame&)> onProcess;
  engine::Ref<engine::SceneObject> target;
  engine::Ref<engine::VirtualCamera> camera;

  void OnGraphStart() override { Put("start"); }
  void OnGraphStop() override { Put("stop"); }
  void OnBehaviourPlay(const engine::ClipFrame& f) override { Put("play " + At(f.localTime)); }
  void OnBehaviourPause(const engine::ClipFrame& f) override { Put("pause " + At(f.localTime)); }
  void PrepareFrame(const engine::ClipFrame& f) override { Put("prepare " + At(f.localTime)); }
  void ProcessFrame(const engine::ClipFrame& f) override {
    Put("process " + At(f.localTime) + (f.lastFrame ? " last" : ""));
    // Runs after the line is written, so if the hook stops the director, the pause and stop lines
    // follow the process line.
    if (onProcess) onProcess(*this, f);
  }

 private:
  void Put(const std::string& s) {
    if (log_ != nullptr) log_->lines.push_back(label_ + " " + s);
  }
  std::string label_;
  CallLog* log_;
};

// The log the recording clips of a test write to; set by the fixture.
inline CallLog*& CurrentLog() {
  // A static in an inline function is one object for the whole program, so fixtures and clips in
  // different source files share it.
  static CallLog* log = nullptr;
  return log;
}

class RecordingClip final : public engine::ClipAsset {
 public:
  std::string label = "?";
  engine::ExposedReference<engine::SceneObject> target;
  engine::ExposedReference<engine::VirtualCamera> camera;

  std::unique_ptr<engine::ClipBehaviour> CreateBehaviour(engine::ClipGraphContext& context) const override {
    auto b = std::make_unique<RecordingBehaviour>(label, CurrentLog());
    b->target = context.Resolve(target, "target");
    b->camera = context.Resolve(camera, "camera");
    return b;
  }
  void VisitFields(engine::FieldVisitor& v) override {
    engine::VisitField(v, "label", label);
    engine::VisitField(v, "target", target);
    engine::VisitField(v, "camera", camera);
  }
};

// These names must match the "type" strings in the test documents.
inline void RegisterTestClips(engine::TypeRegistry& r) {
  r.Register<RecordingClip>("RecordingClip");
  r.Register<engine::SubSequenceClip>("SubSequenceClip");
}

}  // namespace sequencetest
