// Animator controller documents through the shared JSON reading path and their reader.
#include "engine/animation/AnimatorControllerReader.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzz::InitializeForContent(); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::optional<engine::Json> doc = fuzz::Document(data, size);
  if (!doc) return 0;
  engine::AnimatorControllerReader reader(fuzz::GameTypes(), "fuzz.json");
  reader.Read(*doc);
  return 0;
}
