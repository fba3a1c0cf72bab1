// Animator controller documents through the shared JSON reading path and their reader.
#include "engine/animation/AnimatorControllerReader.h"
#include "engine/content/ContentError.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  fuzz::GameTypes();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::optional<engine::Json> doc = engine::ParseJsonText(fuzz::Text(data, size), "fuzz.json");
  if (!doc) return 0;
  engine::AnimatorControllerReader reader(fuzz::GameTypes(), "fuzz.json");
  reader.Read(*doc);
  return 0;
}
