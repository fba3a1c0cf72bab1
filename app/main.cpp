// The `vorlat` executable: parses the command line and runs the game's frame loop.
#include <charconv>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/AppTypes.h"
#include "app/GameWorld.h"
#include "app/RunDriver.h"
#include "engine/content/SceneLoader.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/DataDirectory.h"
#include "engine/ui/UiSetup.h"
#include "game/flow/UIFacadeComponent.h"
#include "game/flow/messages/UIMessageTrace.h"

namespace {

std::filesystem::path ExecutableDirectory() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : exe.parent_path();
}

// --content, else content/ beside the executable, else the installed share/vorlat/content,
// else the source tree's.
std::filesystem::path ContentRoot(const AppOptions& o) {
  if (o.contentDir) return *o.contentDir;
  std::error_code ec;
  const std::filesystem::path exeDir = ExecutableDirectory();
  for (const std::filesystem::path& p : {exeDir / "content", exeDir / ".." / "share" / "vorlat" / "content"}) {
    // Without the empty check, an unknown executable directory would turn the first candidate into
    // a relative `content` in the working directory. The error_code overload gives false for a
    // path it cannot query instead of throwing.
    if (!exeDir.empty() && std::filesystem::is_directory(p, ec)) return p;
  }
  return VORLAT_SOURCE_CONTENT_DIR;
}

void LoadFirstScene(engine::SceneLoader& loader, const AppOptions& o) {
  const std::string scene = o.scene.value_or("0");
  int index = -1;
  auto [p, ec] = std::from_chars(scene.data(), scene.data() + scene.size(), index);
  // A word is an index only if all of it is a number: `2` loads build index 2, while `2b` stops
  // short of the end and is looked up by name. A scene named with digits alone therefore cannot be
  // chosen by name.
  const bool isIndex = ec == std::errc() && p == scene.data() + scene.size();
  if ((isIndex ? loader.LoadScene(index) : loader.LoadScene(scene)) == nullptr) {
    engine::Log::Error("no first scene: '" + scene + "' could not be loaded; running an empty world");
  }
}

// With --script, the scripted input backend.
bool InstallInput(engine::World& world, const AppOptions& o) {
  if (!o.scriptFile) return true;
  auto script = std::make_unique<engine::ScriptedInput>();
  if (!script->LoadFile(*o.scriptFile)) return false;
  script->SetElementLocator(engine::ui::LocateElement);
  world.GetSystem<engine::InputSystem>()->SetBackend(std::move(script));
  return true;
}

int RunGame(const AppOptions& o, RunDriver& driver) {
  engine::TypeRegistry& types = engine::TypeRegistry::Global();
  RegisterAppTypes(types);

  engine::World world;
  // The headless driver leaves this delta alone, so each of its steps lasts 1 / frameRate; the
  // window driver sets its own before each step.
  world.SetFrameDelta(1.0f / o.frameRate);
  const std::filesystem::path dataDir = engine::ResolveDataDirectory(o.dataDir);
  if (dataDir.empty()) engine::Log::Error("no data directory: set --data-dir, $VORLAT_DATA_DIR or $HOME; nothing will be saved");
  engine::SceneLoader& loader =
      InstallGameServices(world, types, dataDir, ContentRoot(o), o.screenWidth, o.screenHeight);
  // Input goes in before the driver opens, because the window driver installs its own backend only
  // where none is set.
  if (!InstallInput(world, o)) return 1;
  if (!driver.Open(world)) return 1;
  // The UI flow controller comes with the start-up scene: its messages are traced from then on.
  engine::Ref<UIFacadeComponent> tracedUI;
  if (o.trace) {
    loader.SceneActivated.AddListener([&tracedUI](engine::Scene& s) {
      std::cerr << "scene " << s.Name() << " " << s.BuildIndex() << std::endl;
      UIFacadeComponent* ui = UIFacadeComponent::Instance();
      // A later activation may find the same controller; a second listener on it would print each
      // message twice.
      if (ui == nullptr || ui == tracedUI.Get()) return;
      tracedUI = ui;
      ui->MessageSent.AddListener(
          [](const Daruvex::Message::Message& msg) { std::cerr << "msg " << TraceText(msg) << std::endl; });
    });
  }

  // Comes after the trace listener is added, so that the first activation is traced too.
  LoadFirstScene(loader, o);
  // `--frames 3` steps frames 0 to 2, and a negative count sets no limit. The count holds in a
  // window as well.
  for (int frame = 0; o.frames < 0 || frame < o.frames; ++frame) {
    if (!driver.BeginFrame(world)) break;
    world.Step();
    driver.EndFrame(world);
    // Checked after EndFrame, so the frame that asks to quit still gets its due screenshots.
    if (world.QuitRequested()) {
      if (o.trace) std::cerr << "quit" << std::endl;
      break;
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const AppOptionsResult parsed = ParseAppOptions(args);
  if (parsed.helpRequested) {
    PrintUsage(std::cout);
    return 0;
  }
  // Exit codes: 2 for a bad command line, 1 when the run cannot start, 0 for help or a finished
  // run.
  if (!parsed.options) {
    std::cerr << "vorlat: " << parsed.error << "\n";
    PrintUsage(std::cerr);
    return 2;
  }
  const AppOptions& o = *parsed.options;
  std::unique_ptr<RunDriver> driver = o.headless ? MakeHeadlessDriver(o) : MakeWindowDriver(o);
  if (!driver) return 1;
  return RunGame(o, *driver);
}
