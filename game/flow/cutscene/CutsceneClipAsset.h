#pragma once
// The base of every cutscene clip kind's asset: the fields the kinds share, read from the
// sequence document by the steps the kind runs (C: `cgCam` and `director`; F: `finalVCam`;
// D: `sceneRefDialogs`), and the shared part of the graph build.
//
// A kind pairs an asset and a behaviour:
//
//   class ClipAssetK final : public CutsceneClipAsset {
//    public:
//     ClipAssetK() : CutsceneClipAsset(ClipBehaviourK::kSteps) {}
//     std::unique_ptr<engine::ClipBehaviour> CreateBehaviour(engine::ClipGraphContext& c) const override {
//       auto b = Build<ClipBehaviourK>(c);
//       b->frank = c.Resolve(frank, "frank");  // the kind's own references and numbers
//       return b;
//     }
//   };
//
// The game's kinds do this through CutsceneKindAsset (kinds/CutsceneKindAsset.h).
#include <memory>
#include <utility>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/sequence/ClipAsset.h"
#include "engine/sequence/ExposedReference.h"
#include "engine/sequence/SequenceDirector.h"
#include "engine/sequence/VirtualCamera.h"
#include "game/flow/cutscene/CutsceneClipBehaviour.h"
#include "game/flow/cutscene/CutsceneRecords.h"

class CutsceneClipAsset : public engine::ClipAsset {
 public:
  engine::ExposedReference<engine::Camera> cgCam;
  // The director that plays this sequence, handed to the player for a skip; the one playing
  // it when the document names none.
  engine::ExposedReference<engine::SequenceDirector> director;
  engine::ExposedReference<engine::VirtualCamera> finalVCam;
  std::vector<SceneRefDialog> sceneRefDialogs;

  const CutsceneSteps& Steps() const { return steps_; }
  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  explicit CutsceneClipAsset(const CutsceneSteps& steps) : steps_(steps) {}

  // A new behaviour of kind B (made from `args`) with the shared references resolved and the
  // dialog lines copied.
  template <class B, class... Args>
  std::unique_ptr<B> Build(engine::ClipGraphContext& context, Args&&... args) const {
    auto behaviour = std::make_unique<B>(std::forward<Args>(args)...);
    BuildShared(context, *behaviour);
    return behaviour;
  }
  void BuildShared(engine::ClipGraphContext& context, CutsceneClipBehaviour& behaviour) const;

 private:
  CutsceneSteps steps_;
};
