#pragma once
// Moves every playing director once per frame in the SEQUENCE stage, and loads sequence
// documents from content/sequences/ once per run.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/WorldSystem.h"
#include "engine/sequence/SequenceAsset.h"

namespace engine {

class SequenceDirector;
class World;

class SequenceSystem final : public WorldSystem {
 public:
  explicit SequenceSystem(World& world) : world_(world) {}

  uint32_t Stages() const override { return StageBit(FrameStage::SEQUENCE); }
  void RunStage(FrameStage stage, World& world) override;

  // The world's system, added on first use.
  static SequenceSystem& Of(World& world);

  void Add(SequenceDirector& director);
  void Remove(SequenceDirector& director);

  // content/sequences/NAME.json of the world's content library, read once; null (after
  // an error) when it is missing, broken or outside the sequences directory.
  std::shared_ptr<const SequenceAsset> LoadSequence(const std::string& name);

 private:
  World& world_;
  std::vector<Ref<SequenceDirector>> directors_;
  std::map<std::string, std::shared_ptr<const SequenceAsset>> loaded_;
};

}  // namespace engine
