// Sequence documents through the shared JSON reading path and their reader, with every clip
// kind of the game.
#include "engine/content/ContentError.h"
#include "engine/sequence/SequenceAsset.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  fuzz::GameTypes();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::optional<engine::Json> doc = engine::ParseJsonText(fuzz::Text(data, size), "fuzz.json");
  if (!doc) return 0;
  engine::SequenceAsset::FromJson(*doc, "fuzz.json", "Fuzz", fuzz::GameTypes());
  return 0;
}
