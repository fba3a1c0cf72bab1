#pragma once
// A field visitor with a hook of its own for shared variables, plain or inside a list.
// It looks at the top-level fields of one record only; other nested records are not examined.
#include "engine/core/FieldVisitor.h"
#include "framework/ai/SharedVariable.h"

namespace Daruvex::AI::BT {

class SharedVariableVisitor : public engine::FieldVisitor {
 public:
  // `inList` tells an element of a list or array from a plain field.
  virtual void VisitSharedVariable(const char* name, SharedVariable<>& variable, bool inList) = 0;

  void VisitExtension(const char* name, engine::ExtensionField& field) override {
    if (auto* sv = dynamic_cast<SharedVariable<>*>(&field)) VisitSharedVariable(name, *sv, inList_);
  }
  void VisitRecord(const char*, engine::Reflected&) override {}
  void VisitList(const char*, engine::ListAccess& list) override {
    if (inList_) return;
    inList_ = true;
    for (std::size_t i = 0; i < list.Size(); ++i) list.VisitElement(*this, i);
    inList_ = false;
  }

 private:
  bool inList_ = false;
};

}  // namespace Daruvex::AI::BT
