#pragma once
// A world set up as the executable sets up a headless run, on the game's own content: saved
// progress in a fresh data directory, the UI with scripted input, the audio recorder, and the
// scene order as the run's trace would print it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <stdexcept>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/AudioRecorder.h"
#include "engine/audio/AudioSystem.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/JsonFields.h"
#include "engine/content/SceneLoader.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/AppServices.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/sequence/SequenceTypes.h"
#include "engine/render/Display.h"
#include "engine/ui/UiSetup.h"
#include "framework/ai/FrameworkBtTypes.h"
#include "framework/ui/View.h"
#include "game/flow/GameFlowTypes.h"
#include "game/flow/UIEnums.h"
#include "game/flow/UIFlowTypes.h"
#include "game/flow/cutscene/CutsceneTypes.h"
#include "game/world/CarBtTasks.h"
#include "game/world/GameWorldTypes.h"
#include "tests/game/flow/ScreenTypes.h"

namespace flowtest {

// The stages' data names the characters' and shots' templates, so their types are here too.
inline void RegisterGameTypes(engine::TypeRegistry& t) {
  RegisterScreenTypes(t);
  RegisterGameWorldTypes(t);
  RegisterGameFlowTypes(t);
}

// The process-wide registry, as the executable fills it: the stages' behaviour-tree documents find
// their tasks there, and their cutscene rigs need the sequence types.
inline const engine::TypeRegistry& GameTypes() {
  static const engine::TypeRegistry* types = [] {
    engine::TypeRegistry* t = &engine::TypeRegistry::Global();
    RegisterGameTypes(*t);
    engine::RegisterSequenceTypes(*t);  // the stages' own sequences (the elevator's ride)
    RegisterCutsceneTypes(*t);          // and their cutscenes' clip kinds
    // Behaviour-tree documents name their tasks in the run's registry, as the executable fills it:
    // the stages' cars run theirs. Both calls leave names already taken alone.
    Daruvex::AI::BT::RegisterFrameworkBtTypes(engine::TypeRegistry::Global());
    RegisterCarBtTasks(engine::TypeRegistry::Global());
    return t;
  }();
  return *types;
}

inline std::filesystem::path SourceContent() { return std::filesystem::path(VORLAT_SOURCE_DIR) / "content"; }

// The saved record as the preferences file holds it.
inline std::string PrefsFileText(int stageIdx, int reachable) {
  return "{\"VorlatPersistentData\": \"{\\\"stageIdx\\\":" + std::to_string(stageIdx) +
         ",\\\"stageIdxReachable\\\":" + std::to_string(reachable) + ",\\\"guides\\\":[false,false]}\"}";
}

class FlowWorld : public ::testing::Test {
 protected:
  FlowWorld() {
    std::random_device rd;
    dataDir = std::filesystem::temp_directory_path() / ("vorlat-flow-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(dataDir);
  }
  ~FlowWorld() override {
    world.reset();
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
  }

  // A saved record to start from; call before Start.
  void SeedProgress(int stageIdx, int reachable) {
    std::ofstream(dataDir / engine::PreferencesStore::kFileName) << PrefsFileText(stageIdx, reachable);
  }

  // A copy of the shipped content whose start-up scene `edit` changes; for start-up variants.
  template <class Edit>
  std::filesystem::path ContentWithStartup(Edit edit) {
    const std::filesystem::path copy = dataDir / "content";
    std::filesystem::copy(SourceContent(), copy, std::filesystem::copy_options::recursive);
    const std::filesystem::path scene = copy / "scenes" / "Startup.json";
    engine::Json doc = engine::Json::parse(std::ifstream(scene));
    edit(doc);
    std::ofstream(scene) << doc.dump(2);
    return copy;
  }
  // The start-up scene's object of that name.
  static engine::Json& ObjectNamed(engine::Json& scene, const std::string& name) {
    for (engine::Json& o : scene["objects"]) {
      if (o["name"] == name) return o;
    }
    throw std::logic_error("no object " + name + " in the start-up scene");
  }

  // Builds the world and loads `firstScene` (the start-up scene by default).
  void Start(const std::filesystem::path& content = SourceContent(), int firstScene = 0) {
    world = std::make_unique<engine::World>();
    world->AddSystem<engine::AppServices>(*world, dataDir);
    world->AddSystem<engine::PreferencesStore>(dataDir / engine::PreferencesStore::kFileName);
    auto& library = world->AddSystem<engine::ContentLibrary>(*world, content, *types);
    library.InstallFallbackCloner();
    InstallUIFlowAssets(*world);
    loader = &world->AddSystem<engine::SceneLoader>(*world, library);
    loader->SceneActivated.AddListener([this](engine::Scene& s) {
      trace.push_back(s.Name());
      activatedAt.push_back(engine::Time::TimeSinceStartup());
    });
    world->AddSystem<engine::DisplaySystem>(1280, 720);
    engine::ui::InstallUi(*world);
    auto script = std::make_unique<engine::ScriptedInput>();
    script->SetElementLocator(engine::ui::LocateElement);
    input = script.get();
    world->GetSystem<engine::InputSystem>()->SetBackend(std::move(script));
    recorder = engine::AudioSystem::Of(*world).Recorder();
    BeforeFirstScene(*world);
    loader->LoadScene(firstScene);
  }
  // The world is set up and no scene is loaded yet: a fixture adds what must come first (a
  // window's texture loader).
  virtual void BeforeFirstScene(engine::World&) {}

  // Runs frames until `seconds` of time since start-up have passed.
  void RunUntil(float seconds) {
    while (engine::Time::TimeSinceStartup() < seconds - 1e-4f && !world->QuitRequested()) world->Step();
  }
  // Runs until the scene of that name is active, at most `limit` seconds from now; false if not.
  bool RunUntilScene(const std::string& name, float limit = 30.0f) {
    const float end = engine::Time::TimeSinceStartup() + limit;
    while (loader->ActiveSceneName() != name && engine::Time::TimeSinceStartup() < end) world->Step();
    return loader->ActiveSceneName() == name;
  }

  void Tap(double at, float x = 640.0f, float y = 360.0f) {
    engine::ScriptedInput::Action a;
    a.time = at;
    a.kind = engine::ScriptedInput::ActionKind::TAP;
    a.position = engine::Vector2(x, y);
    input->Add(a);
  }
  void Click(double at, const std::string& path) {
    engine::ScriptedInput::Action a;
    a.time = at;
    a.kind = engine::ScriptedInput::ActionKind::CLICK;
    a.name = path;
    input->Add(a);
  }
  static std::string SelectButton(const std::string& name) {
    return "Canvas/ViewSelectStage(Clone)/Buttons/" + name;
  }

  // The saved record as it stands in the data directory.
  std::string SavedRecord() const {
    std::ifstream in(dataDir / engine::PreferencesStore::kFileName);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static std::string RecordText(int stageIdx, int reachable) {
    return "{\\\"stageIdx\\\":" + std::to_string(stageIdx) + ",\\\"stageIdxReachable\\\":" + std::to_string(reachable);
  }

  // Times (unscaled, since start-up) of the one-shots of a clip.
  std::vector<float> OneShotTimes(const std::string& clip) const {
    std::vector<float> times;
    for (const engine::AudioEvent& e : recorder->Events()) {
      if (e.kind == engine::AudioEventKind::ONE_SHOT && e.clipName == clip) times.push_back(e.unscaledTime);
    }
    return times;
  }

  static std::string Errors(const engine::LogCapture& log) {
    std::string all;
    for (const engine::LogEntry& e : log.Entries()) {
      if (e.kind == engine::LogKind::ERROR) all += e.text + "\n";
    }
    return all;
  }

  static Daruvex::UI::View* ViewOf(UIType id) { return Daruvex::UI::View::Get(static_cast<int>(id)); }
  static bool IsOpen(UIType id) {
    Daruvex::UI::View* v = ViewOf(id);
    return v != nullptr && v->Active();
  }

  // The types the content is read with; a fixture may add its own before Start.
  const engine::TypeRegistry* types = &GameTypes();
  std::filesystem::path dataDir;
  std::unique_ptr<engine::World> world;
  engine::SceneLoader* loader = nullptr;
  engine::ScriptedInput* input = nullptr;
  engine::AudioRecorder* recorder = nullptr;
  std::vector<std::string> trace;
  std::vector<float> activatedAt;
};

}  // namespace flowtest
