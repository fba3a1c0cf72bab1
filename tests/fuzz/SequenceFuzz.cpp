// Sequence documents through the shared JSON reading path and their reader, with every clip
// kind of the game.
#include "engine/sequence/SequenceAsset.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzz::InitializeForContent(); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::optional<engine::Json> doc = fuzz::Document(data, size);
  if (!doc) return 0;
  engine::SequenceAsset::FromJson(*doc, "fuzz.json", "Fuzz", fuzz::GameTypes());
  return 0;
}
