// Behaviour trees: one tick of a 1,000-task tree of sequences, selectors, parallels and trivial
// leaves (every task is ticked on every tick), and reading a 200-task document.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "engine/content/TypeRegistry.h"
#include "framework/ai/Action.h"
#include "framework/ai/BehaviorTreeAsset.h"
#include "framework/ai/FrameworkBtTypes.h"
#include "framework/ai/ParallelSelector.h"
#include "framework/ai/ParallelSequence.h"
#include "framework/ai/Selector.h"
#include "framework/ai/Sequence.h"

namespace {

using namespace Daruvex::AI::BT;

// Run does no work beyond returning a stored status, so the time of a tick goes to the tree's own
// handling. BuildTree sets that status through taskParams once the leaf exists.
class BenchLeafImpl : public ActionImpl {
 public:
  TaskStatus result = TaskStatus::SUCCESS;
  float weight = 1.0f;
  TaskStatus Run() override { return result; }
  // Hands each field over by name and reference. Run never reads weight; it gives the visitor a
  // float beside the enum.
  void VisitFields(engine::FieldVisitor& v) override {
    engine::VisitField(v, "result", result);
    engine::VisitField(v, "weight", weight);
  }
};
class BenchLeaf : public Action<BenchLeafImpl> {};

void RegisterTypes() {
  engine::TypeRegistry& reg = engine::TypeRegistry::Global();
  RegisterFrameworkBtTypes(reg);
  // Both benchmarks call this, and the library may enter a benchmark function several times while
  // it settles the iteration count, so BenchLeaf is registered only the first time.
  if (!reg.Contains("BenchLeaf")) reg.Register<BenchLeaf>("BenchLeaf");
}

// A composite that must return `succeed ? SUCCESS : FAILURE` with every child ticked: sequences
// over succeeding children, selectors over failing ones; the ordered and parallel kinds alternate.
ParentTask* MakeComposite(BehaviorTree& tree, bool succeed, int variant) {
  // The two branches of the conditional are different pointer types; casting one to ParentTask*
  // lets the other convert to it.
  if (succeed) return variant % 2 == 0 ? static_cast<ParentTask*>(tree.CreateTask<Sequence>()) : tree.CreateTask<ParallelSequence>();
  return variant % 2 == 0 ? static_cast<ParentTask*>(tree.CreateTask<Selector>()) : tree.CreateTask<ParallelSelector>();
}

// Under the entry, a parallel root, then groups of composites over leaves: `total` tasks in all.
void BuildTree(BehaviorTree& tree, int total, int groups, int mids) {
  EntryTask* entry = tree.Entry();
  if (entry == nullptr) {
    entry = tree.CreateTask<EntryTask>();
    tree.SetEntry(entry);
  }
  auto* root = tree.CreateTask<ParallelSelector>();
  entry->AddChild(root);
  const int slots = groups * mids;
  // The 2 stands for the entry and the root; each group adds itself and its mids. For 1000, 10 and
  // 9 this leaves 1000 - 2 - 100 = 898 leaves over 90 slots. The total must be large enough to
  // keep this from going negative.
  const int leaves = total - 2 - groups * (1 + mids);
  float x = 0.0f;
  int slot = 0;
  for (int g = 0; g < groups; ++g) {
    // Even groups hold only succeeding tasks and odd groups only failing ones. A sequence stops at
    // a failure and a selector at a success, so one leaf of the wrong kind would cut a tick short.
    const bool succeed = g % 2 == 0;
    ParentTask* group = MakeComposite(tree, succeed, g / 2);
    // x rises by one with each task in depth-first order, so siblings lie from left to right in
    // the order they are added.
    group->nodeData.pos.x = x++;
    root->AddChild(group);
    for (int m = 0; m < mids; ++m, ++slot) {
      // The + 1 makes the first composite in each group a parallel one, while the first two groups
      // (g / 2 = 0) are ordered.
      ParentTask* mid = MakeComposite(tree, succeed, m + 1);
      mid->nodeData.pos.x = x++;
      group->AddChild(mid);
      // Spreads the remainder over the first slots: 898 over 90 gives 10 leaves to the first 88
      // slots and 9 to the last two.
      const int count = leaves / slots + (slot < leaves % slots ? 1 : 0);
      for (int l = 0; l < count; ++l) {
        auto* leaf = tree.CreateTask<BenchLeaf>();
        leaf->taskParams->result = succeed ? TaskStatus::SUCCESS : TaskStatus::FAILURE;
        leaf->nodeData.pos.x = x++;
        mid->AddChild(leaf);
      }
    }
  }
}

void BM_TreeTick(benchmark::State& state) {
  RegisterTypes();
  const int total = static_cast<int>(state.range(0));
  BehaviorTree tree;
  tree.btParams.restartOnTurnCompleted = true;  // every tick is a whole turn
  BuildTree(tree, total, 10, 9);
  tree.OnAwake();
  for (int i = 0; i < 10; ++i) tree.OnUpdate();  // warm

  // Read after the build and the warm ticks, so their allocations stay out of the result.
  const uint64_t before = bench::AllocationCount();
  int64_t ticks = 0;
  for (auto _ : state) {
    tree.OnUpdate();
    ++ticks;
  }
  const uint64_t allocations = bench::AllocationCount() - before;
  const auto tasks = static_cast<int64_t>(tree.Tasks().size());
  state.counters["tasks"] = static_cast<double>(tasks);
  state.counters["allocs_per_tick"] = ticks > 0 ? static_cast<double>(allocations) / static_cast<double>(ticks) : 0.0;
  // Rate and invert together give elapsed seconds divided by tasks ticked: 1,000 ticks of 1,000
  // tasks in 10 ms come to 1e-8 s, shown as 10n.
  state.counters["ns_per_task"] = benchmark::Counter(static_cast<double>(ticks * tasks),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                                                     benchmark::Counter::OneK::kIs1000);
  state.counters["ticks_per_s"] = benchmark::Counter(static_cast<double>(ticks), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TreeTick)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_DocumentRead(benchmark::State& state) {
  RegisterTypes();
  const int total = static_cast<int>(state.range(0));
  auto editor = BehaviorTreeAsset::CreateBehaviorTreeAsset();
  BuildTree(*editor->BT(), total, 4, 6);
  // The tree is built and serialized once, outside the timed loop; only copying and reading are
  // repeated.
  auto source = std::make_shared<BehaviorTreeAsset>(editor->Serialize(false));

  int64_t reads = 0;
  std::size_t tasks = 0;
  for (auto _ : state) {
    // What each character does at creation: a private copy, read for play.
    std::shared_ptr<BehaviorTreeAsset> copy = source->Copy();
    copy->SetMonitorAsset(source);
    if (!copy->Deserialize(nullptr)) {
      // The loop has to be left after SkipWithError. The counters below are still set, with tasks
      // at 0 if the first read failed.
      state.SkipWithError("document did not read");
      break;
    }
    tasks = copy->BT()->Tasks().size();
    benchmark::DoNotOptimize(copy->BT());
    ++reads;
  }
  state.counters["tasks"] = static_cast<double>(tasks);
  state.counters["bytes"] = static_cast<double>(source->SerializedXMLText().size());
  state.counters["reads_per_s"] = benchmark::Counter(static_cast<double>(reads), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DocumentRead)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
