// The behaviour-tree documents the game ships, checked with every type the game registers: each
// task class resolves to a task, each document reads without a problem, each static scene path
// names an object of some scene of the build list, and each resource path names a resource.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/AppTypes.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/JsonFields.h"
#include "engine/content/SceneLoader.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/PreferencesStore.h"
#include "framework/ai/BehaviorTreeAsset.h"
#include "framework/ai/Task.h"

namespace {

namespace fs = std::filesystem;

const engine::TypeRegistry& GameTypes() {
  static const engine::TypeRegistry* types = [] {
    RegisterAppTypes(engine::TypeRegistry::Global());
    return &engine::TypeRegistry::Global();
  }();
  return *types;
}

std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The static names of shared variables in a parameter record: "0:" scene paths, "1:" resources.
void CollectStaticNames(const engine::Json& value, std::vector<std::string>& out) {
  if (value.is_array()) {
    for (const engine::Json& item : value) CollectStaticNames(item, out);
    return;
  }
  if (!value.is_object()) return;
  const auto name = value.find("name");
  const auto dynamic = value.find("_dynamic");
  const bool isStatic = dynamic == value.end() || (dynamic->is_boolean() && !dynamic->get<bool>());
  if (name != value.end() && name->is_string() && isStatic) {
    const std::string& text = name->get_ref<const std::string&>();
    if (text.rfind("0:", 0) == 0 || text.rfind("1:", 0) == 0) out.push_back(text);
  }
  for (const auto& [key, item] : value.items()) CollectStaticNames(item, out);
}

// Checks every document under <content>/resources/BTAssets; one line per problem.
class BtDocumentCheck {
 public:
  explicit BtDocumentCheck(const fs::path& content) : content_(content) {}

  std::vector<std::string> Run() {
    std::vector<fs::path> files;
    const fs::path root = content_ / "resources" / "BTAssets";
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      if (entry.is_regular_file() && entry.path().extension() == ".xml") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    checked_ = static_cast<int>(files.size());
    {
      engine::World world;
      world.AddSystem<engine::PreferencesStore>(fs::path());
      world.AddSystem<engine::ContentLibrary>(world, content_, GameTypes());
      for (const fs::path& file : files) CheckDocument(file);
    }
    CheckScenePaths();
    return problems_;
  }
  int Checked() const { return checked_; }

 private:
  void CheckDocument(const fs::path& file) {
    const std::string name = fs::relative(file, content_).string();
    const std::string xml = ReadText(file);
    pugi::xml_document doc;
    if (!doc.load_buffer(xml.data(), xml.size())) {
      problems_.push_back(name + ": not an XML document");
      return;
    }
    for (const pugi::xpath_node& n : doc.select_nodes("//Task")) CheckTask(name, n.node());
    // Read as a character's tree reads it: every problem the reader logs counts.
    engine::LogCapture log;
    auto source = std::make_shared<Daruvex::AI::BT::BehaviorTreeAsset>(xml);
    source->SetDocumentName(name);
    std::shared_ptr<Daruvex::AI::BT::BehaviorTreeAsset> copy = source->Copy();
    copy->SetMonitorAsset(source);
    if (!copy->Deserialize(nullptr)) problems_.push_back(name + ": the document cannot be read");
    for (const engine::LogEntry& e : log.Entries()) {
      if (e.kind != engine::LogKind::ERROR && e.kind != engine::LogKind::WARNING) continue;
      // The reader names the document itself where it can.
      problems_.push_back(e.text.rfind(name, 0) == 0 ? e.text : name + ": " + e.text);
    }
  }

  void CheckTask(const std::string& name, const pugi::xml_node& task) {
    const std::string cls = task.attribute("ClassName").value();
    const engine::TypeRegistry& types = GameTypes();
    if (!types.Contains(cls)) {
      problems_.push_back(name + ": class '" + cls + "' does not resolve");
    } else if (dynamic_cast<Daruvex::AI::BT::Task*>(types.Create(cls).get()) == nullptr) {
      problems_.push_back(name + ": class '" + cls + "' is not a task");
    }
    const char* params = task.attribute("TaskParams").value();
    if (*params == '\0') return;
    const engine::Json json = engine::Json::parse(params, nullptr, false);
    if (json.is_discarded()) return;  // the reader reports it
    std::vector<std::string> names;
    CollectStaticNames(json, names);
    for (const std::string& n : names) {
      if (n[0] == '0') {
        scenePaths_[n.substr(2)].insert(name + " (" + cls + ")");
      } else if (!engine::ContentLibrary::Current()->ResourceFile(n.substr(2))) {
        problems_.push_back(name + " (" + cls + "): resource '" + n.substr(2) + "' names nothing");
      }
    }
  }

  // The object at a scene path, or of a name, shown or hidden: a stage's tree hides the characters
  // it calls in later as it is read.
  static bool NamesAnObject(const engine::World& world, const std::string& path) {
    if (world.Find(path) != nullptr) return true;
    const std::size_t slash = path.find('/');
    const std::string first = path.substr(0, slash);
    bool found = false;
    world.ForEachRoot([&](engine::SceneObject& root) {
      if (found) return;
      if (slash != std::string::npos) {
        found = root.Name() == first && root.GetTransform().Find(path.substr(slash + 1)) != nullptr;
      } else {
        found = InTree(root.GetTransform(), path);
      }
    });
    return found;
  }
  static bool InTree(const engine::Transform& t, const std::string& name) {
    if (t.Name() == name) return true;
    for (int i = 0; i < t.ChildCount(); ++i) {
      if (InTree(*t.GetChild(i), name)) return true;
    }
    return false;
  }

  // A scene path must name an object in at least one scene the game builds.
  void CheckScenePaths() {
    if (scenePaths_.empty()) return;
    engine::LogCapture quiet;  // the scenes' own complaints are the scene tests' business
    engine::World world;
    world.AddSystem<engine::PreferencesStore>(fs::path());
    auto& library = world.AddSystem<engine::ContentLibrary>(world, content_, GameTypes());
    auto& loader = world.AddSystem<engine::SceneLoader>(world, library);
    std::set<std::string> found;
    for (const std::string& scene : library.Build().Scenes()) {
      if (loader.LoadScene(scene) == nullptr) continue;
      for (const auto& [path, users] : scenePaths_) {
        if (NamesAnObject(world, path)) found.insert(path);
      }
    }
    for (const auto& [path, users] : scenePaths_) {
      if (found.count(path)) continue;
      for (const std::string& user : users) problems_.push_back(user + ": scene path '" + path + "' names nothing");
    }
  }

  fs::path content_;
  int checked_ = 0;
  std::vector<std::string> problems_;
  std::map<std::string, std::set<std::string>> scenePaths_;  // path -> the documents naming it
};

std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text += l + "\n";
  return text;
}

TEST(BtAssetsContent, EveryShippedDocumentResolvesItsClassesAndPaths) {
  BtDocumentCheck check(fs::path(VORLAT_SOURCE_DIR) / "content");
  const std::vector<std::string> problems = check.Run();
  EXPECT_GT(check.Checked(), 0);
  EXPECT_TRUE(problems.empty()) << Lines(problems);
}

// The check itself, on a small content tree with one good document (its CallNpc names a character
// that waits hidden) and one of every fault.
TEST(BtAssetsContent, TheCheckFindsUnknownClassesAndPathsThatNameNothing) {
  BtDocumentCheck check(fs::path(VORLAT_SOURCE_DIR) / "tests/app/bt_content");
  const std::vector<std::string> problems = check.Run();
  EXPECT_EQ(check.Checked(), 2);
  const std::vector<std::string> expected = {
      "resources/BTAssets/faulty.xml: class 'Vanished' does not resolve",
      "resources/BTAssets/faulty.xml: class 'Daruvex.AI.BT.NodeData' is not a task",
      "resources/BTAssets/faulty.xml (MyPatrol): resource 'Prefabs/Nothing' names nothing",
  };
  for (const std::string& e : expected) {
    EXPECT_NE(std::find(problems.begin(), problems.end(), e), problems.end()) << e << "\nin:\n" << Lines(problems);
  }
  EXPECT_NE(std::find(problems.begin(), problems.end(),
                      "resources/BTAssets/faulty.xml (MyWalkTo): scene path 'Yard/Nowhere' names nothing"),
            problems.end())
      << Lines(problems);
  for (const std::string& p : problems) {
    EXPECT_EQ(p.find("good.xml"), std::string::npos) << "the good document has no problem: " << p;
  }
}

}  // namespace
