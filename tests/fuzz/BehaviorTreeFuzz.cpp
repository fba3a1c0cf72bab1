// Behaviour-tree documents: the reader as an agent uses it (a running copy, sub-trees from the
// test content's BTAssets), then the writer on whatever tree it built.
#include "engine/content/ContentLibrary.h"
#include "engine/core/World.h"
#include "framework/ai/BehaviorTreeAsset.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzz::InitializeForContent(); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  engine::World world;
  world.AddSystem<engine::ContentLibrary>(world, fuzz::SourceDir() / "tests/framework/ai/content", fuzz::GameTypes());
  engine::SceneObject& npc = world.CreateObject("npc");
  auto source = std::make_shared<Daruvex::AI::BT::BehaviorTreeAsset>(fuzz::Text(data, size));
  source->SetDocumentName("fuzz.xml");
  std::shared_ptr<Daruvex::AI::BT::BehaviorTreeAsset> copy = source->Copy();
  copy->SetMonitorAsset(source);
  if (copy->Deserialize(&npc.GetTransform())) copy->Serialize(false);
  // The same text as a document being edited, as the editor reads it.
  auto edited = std::make_shared<Daruvex::AI::BT::BehaviorTreeAsset>(fuzz::Text(data, size));
  if (edited->Deserialize(nullptr)) edited->Serialize(true);
  return 0;
}
