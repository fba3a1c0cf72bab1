#pragma once
// References to scene objects inside task parameters mean nothing in a document: they are written
// as null and whatever a document holds for them is ignored.
#include "engine/content/JsonFields.h"

namespace Daruvex::AI::BT {

class BTJsonRefs final : public engine::JsonRefCodec {
 public:
  engine::Json Write(const engine::RefBase&, const engine::RefTarget&) override { return nullptr; }
  std::optional<std::string> Read(const engine::Json&, engine::RefBase&, const engine::RefTarget&,
                                  const std::string&) override {
    return std::nullopt;
  }
};

}  // namespace Daruvex::AI::BT
