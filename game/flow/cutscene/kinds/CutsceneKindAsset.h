#pragma once
// The asset of a clip kind whose behaviour B names its shared steps (`B::kSteps`): the shared
// fields those steps need, and a graph build that makes a B and lets the kind resolve its own
// references and copy its own numbers into it.
//
//   class ClipAssetK final : public CutsceneKindAsset<ClipBehaviourK> {
//    public:
//     engine::ExposedReference<engine::SceneObject> frank;
//     void VisitFields(engine::FieldVisitor& v) override;        // the shared fields, then its own
//    protected:
//     void BuildOwn(engine::ClipGraphContext& c, ClipBehaviourK& b) const override {
//       b.frank = c.Resolve(frank, "frank");
//     }
//   };
#include <memory>

#include "engine/sequence/ClipGraphContext.h"
#include "game/flow/cutscene/CutsceneClipAsset.h"

template <class B>
class CutsceneKindAsset : public CutsceneClipAsset {
 public:
  CutsceneKindAsset() : CutsceneClipAsset(B::kSteps) {}

  std::unique_ptr<engine::ClipBehaviour> CreateBehaviour(engine::ClipGraphContext& context) const override {
    std::unique_ptr<B> behaviour = Build<B>(context);
    BuildOwn(context, *behaviour);
    return behaviour;
  }

 protected:
  virtual void BuildOwn(engine::ClipGraphContext& /*context*/, B& /*behaviour*/) const {}
};
