#pragma once
// The records a cutscene clip carries: dialog lines and sub-sequences to start, each in two
// forms. The asset's form (SceneRef...) is what the sequence document holds; the behaviour's
// form is what the clip plays, made from it when the director builds its graph.
#include <string>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/sequence/ExposedReference.h"
#include "engine/sequence/SequenceDirector.h"
#include "game/flow/FlowEnums.h"

namespace engine {
class ClipGraphContext;
}

// A line the behaviour speaks once the clip's time reaches it.
class Dialog : public engine::Reflected {
 public:
  double time = 0.0;  // seconds of clip time
  RoleType role = RoleType::NONE;
  std::string words;

  void VisitFields(engine::FieldVisitor& v) override;
};

// A line as the clip asset holds it.
class SceneRefDialog : public engine::Reflected {
 public:
  double time = 0.0;
  RoleType role = RoleType::NONE;
  std::string words;

  void VisitFields(engine::FieldVisitor& v) override;
};

// A sequence the behaviour starts once the clip's time reaches it.
class SubClipData : public engine::Reflected {
 public:
  double time = 0.0;  // seconds of clip time
  engine::Ref<engine::SequenceDirector> subCG;

  void VisitFields(engine::FieldVisitor& v) override;
};

// A sub-sequence as the clip asset holds it: its director by scene path.
class SceneRefSubClipData : public engine::Reflected {
 public:
  double time = 0.0;
  engine::ExposedReference<engine::SequenceDirector> subCG;

  void VisitFields(engine::FieldVisitor& v) override;
};

// The behaviour's lines, in the asset's order.
std::vector<Dialog> MakeDialogs(const std::vector<SceneRefDialog>& lines);
// The behaviour's sub-sequences, in the asset's order, their directors resolved in the scene
// (an entry whose director cannot be found is kept, empty, and reported by the context).
std::vector<SubClipData> MakeSubClips(const std::vector<SceneRefSubClipData>& entries,
                                      const engine::ClipGraphContext& context);
