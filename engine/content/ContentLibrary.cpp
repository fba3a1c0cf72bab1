/*
 * Maps names to JSON files under the content root, parses a document on first request and turns it
 * into objects, held templates or data assets. Scene, template and asset names go through
 * ContentFile and resource paths through ResourceFile; both ask ConfinedPath before the path is
 * used, and Document then caches the parse. Objects are made by a short-lived DocumentBuilder that
 * gets the library as its template source, so nested templates and template references come back
 * to the same caches. Held originals sit under one inactive holder, while instances are built
 * afresh from the cached document.
 */
#include "engine/content/ContentLibrary.h"

#include <fstream>
#include <sstream>

#include "engine/content/ContentError.h"
#include "engine/content/ContentReference.h"
#include "engine/content/FieldCopy.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/ConfinedPath.h"

namespace engine {

namespace {

// Data assets are not in a scene: their references name templates.
class AssetRefCodec final : public JsonRefCodec {
 public:
  explicit AssetRefCodec(ContentLibrary& library) : library_(library) {}
  Json Write(const RefBase&, const RefTarget&) override { return nullptr; }
  // A bare string parses as a path, so "Enemy" arrives in r->path and is moved to templateName
  // here. {"path": "Enemy"} parses to the same result and is told apart only by the value being an
  // object. Null clears the reference, so it also removes a default the type had set.
  std::optional<std::string> Read(const Json& value, RefBase& ref, const RefTarget& target, const std::string&) override {
    std::string error;
    std::optional<ContentReference> r = ParseContentReference(value, error);
    if (!r) return error;
    if (r->isNull) {
      ref.Reset();
      return std::nullopt;
    }
    if (r->templateName.empty()) {
      if (value.is_object()) return std::string("a data asset names templates, not paths");
      r->templateName = r->path;
      r->path.clear();
    }
    return BindReference(library_.TemplateObject(r->templateName), *r, ref, target, library_.Types());
  }

 private:
  ContentLibrary& library_;
};

}  // namespace

ContentLibrary::ContentLibrary(World& world, std::filesystem::path root, const TypeRegistry& types)
    : world_(world), root_(std::move(root)), types_(types) {}

ContentLibrary* ContentLibrary::Current() {
  World* w = World::Current();
  return w != nullptr ? w->GetSystem<ContentLibrary>() : nullptr;
}

const BuildList& ContentLibrary::Build() {
  if (!build_) {
    build_ = BuildList::Read(root_ / "build.json");
    const std::string file = (root_ / "build.json").string();
    // Names are applied before the collision lists, because those lists look layers up by name and
    // may use the new ones. A bad entry is reported and skipped while the others still apply.
    for (const auto& [index, name] : build_->LayerNames()) {
      if (!Layers::SetName(index, name)) {
        ReportContentError(file, "layers." + std::to_string(index), "layer " + std::to_string(index) + " cannot be renamed");
      }
    }
    for (const auto& [name, others] : build_->LayerCollisions()) {
      const int layer = Layers::IndexOf(name);
      if (layer < 0) {
        ReportContentError(file, "layerCollisions." + name, "no layer is named '" + name + "'");
        continue;
      }
      // One bit per listed layer: indices 3 and 5 give 8 | 32 = 40. A name that is not found adds
      // no bit, and the rest of its list still counts.
      uint32_t mask = 0;
      for (const std::string& other : others) {
        const int b = Layers::IndexOf(other);
        if (b < 0) ReportContentError(file, "layerCollisions." + name, "no layer is named '" + other + "'");
        if (b >= 0) mask |= 1u << b;
      }
      Layers::SetCollisionMask(layer, mask);
    }
  }
  return *build_;
}

std::optional<std::filesystem::path> ContentLibrary::ContentFile(const char* dir, const std::string& name, const char* what) {
  std::string why;
  // The extension is added before the check, so ConfinedPath judges the full relative name. A
  // refusal is logged with the kind and the name, as there is no content file to report it
  // against.
  std::optional<std::filesystem::path> p = ConfinedPath(root_ / dir, name + ".json", &why);
  if (!p) Log::Error(std::string(what) + " '" + name + "' refused: " + why);
  return p;
}

// A failed read is cached as null too, so a broken file is reported once and not parsed again on
// later requests.
std::shared_ptr<const Json> ContentLibrary::Document(const std::filesystem::path& file) {
  const std::string key = file.string();
  if (auto it = documents_.find(key); it != documents_.end()) return it->second;
  std::shared_ptr<const Json> doc;
  if (std::optional<Json> parsed = ReadJsonFile(file)) doc = std::make_shared<const Json>(std::move(*parsed));
  documents_.emplace(key, doc);
  return doc;
}

std::shared_ptr<const Json> ContentLibrary::SceneDocument(const std::string& sceneName, std::string& file) {
  const std::optional<std::filesystem::path> p = ContentFile("scenes", sceneName, "scene");
  if (!p) return nullptr;
  // Set before the document is read, so the caller has the path even when parsing fails; a refused
  // name leaves `file` unchanged.
  file = p->string();
  return Document(*p);
}

std::shared_ptr<const Json> ContentLibrary::TemplateDocument(const std::string& name, std::string& file) {
  const std::optional<std::filesystem::path> p = ContentFile("templates", name, "template");
  if (!p) return nullptr;
  file = p->string();
  return Document(*p);
}

bool ContentLibrary::BuildScene(const Json& document, const std::string& file, Scene& scene) {
  DocumentBuilder builder(world_, types_, this);
  return builder.BuildScene(document, file, scene);
}

SceneObject* ContentLibrary::InstantiateTemplate(const std::string& name, Transform* parent) {
  std::string file;
  // This local pointer has to outlive the build: the builder keeps raw pointers into the JSON
  // until its references are bound.
  std::shared_ptr<const Json> doc = TemplateDocument(name, file);
  if (!doc) return nullptr;
  DocumentBuilder builder(world_, types_, this);
  SceneObject* root = builder.BuildTemplate(*doc, file, parent, nullptr, "(Clone)");
  return root;
}

// Returns the original kept under `key`, or builds it. A kept reference that has gone null counts
// as missing, so a destroyed original is built again from the cached document.
SceneObject* ContentLibrary::BuildHeld(const std::string& key, const std::shared_ptr<const Json>& doc,
                                       const std::string& file) {
  if (auto it = held_.find(key); it != held_.end() && it->second) return it->second.Get();
  if (!doc) return nullptr;
  if (!holder_) {
    SceneObject& holder = world_.CreateObject("ContentTemplates", &world_.PersistentScene());
    // Deactivated before the first template is built under it, so held originals are inactive in
    // the hierarchy from the start.
    holder.SetActive(false);
    holder.SetHideFlags(HideFlags::HIDE_AND_DONT_SAVE);
    holder_ = &holder;
  }
  DocumentBuilder builder(world_, types_, this);
  SceneObject* root = builder.BuildTemplate(*doc, file, &holder_->GetTransform());
  // Only a success is stored; after a failed build the next request tries again.
  if (root != nullptr) held_[key] = root;
  return root;
}

SceneObject* ContentLibrary::TemplateObject(const std::string& name) {
  // The prefix keeps a template "Enemy" and a resource "Enemy" apart, since both kinds share
  // held_.
  const std::string key = "templates/" + name;
  if (auto it = held_.find(key); it != held_.end() && it->second) return it->second.Get();
  std::string file;
  std::shared_ptr<const Json> doc = TemplateDocument(name, file);
  return BuildHeld(key, doc, file);
}

SceneObject* ContentLibrary::ResourceTemplateObject(std::string_view resourcePath) {
  const std::string key = "resources/" + std::string(resourcePath);
  if (auto it = held_.find(key); it != held_.end() && it->second) return it->second.Get();
  const std::optional<std::filesystem::path> p = ResourceFile(resourcePath);
  if (!p) {
    Log::Error("no resource at '" + std::string(resourcePath) + "'");
    return nullptr;
  }
  return BuildHeld(key, Document(*p), p->string());
}

// Creates a fresh component by its registered name and copies the reflected fields over. The
// enabled flag is carried separately from that field copy.
std::unique_ptr<Component> ContentLibrary::CloneComponent(const Component& original) const {
  const std::optional<std::string_view> name = types_.NameOf(original);
  if (!name) return nullptr;
  std::unique_ptr<Component> copy = types_.CreateAs<Component>(*name);
  if (!copy) return nullptr;
  CopyFields(original, *copy);
  copy->SetEnabled(original.Enabled());
  return copy;
}

void ContentLibrary::InstallFallbackCloner() {
  // The lambda captures `this`, so the library must live as long as the world may call the cloner.
  world_.SetFallbackCloner([this](const Component& c) { return CloneComponent(c); });
}

Reflected* ContentLibrary::DataAsset(const std::string& name) {
  if (auto it = assets_.find(name); it != assets_.end()) return it->second.get();
  // The empty slot is made first, so each early return below leaves a null that later calls get
  // back without a new attempt. A std::map keeps references to its elements valid on insertion, so
  // `slot` survives other assets being added.
  std::unique_ptr<Reflected>& slot = assets_[name];
  const std::optional<std::filesystem::path> p = ContentFile("assets", name, "data asset");
  if (!p) return nullptr;
  const std::string file = p->string();
  std::shared_ptr<const Json> doc = Document(*p);
  if (!doc) return nullptr;
  if (!doc->is_object()) {
    ReportContentError(file, "", "a data asset is an object with \"type\" and \"fields\"");
    return nullptr;
  }
  auto type = doc->find("type");
  if (type == doc->end() || !type->is_string()) {
    ReportContentError(file, "type", "a data asset names its registered record type");
    return nullptr;
  }
  std::unique_ptr<Reflected> asset = types_.Create(type->get<std::string>());
  if (!asset) {
    ReportContentError(file, "type", "unknown type '" + type->get<std::string>() + "'");
    return nullptr;
  }
  for (auto it = doc->begin(); it != doc->end(); ++it) {
    if (it.key() == "type") continue;
    if (it.key() != "fields") {
      ReportContentError(file, it.key(), "unknown key");
      continue;
    }
    AssetRefCodec refs(*this);
    JsonFieldReader reader(&refs);
    // The file being read is saved and put back, because this read may itself happen inside
    // another one. Misfits are only reported: the asset is still stored with the fields that could
    // be read.
    const std::string outer = readingFile_;
    readingFile_ = file;
    const JsonReadResult r = reader.Read(*it, *asset, "fields");
    readingFile_ = outer;
    for (const JsonFieldIssue& e : r.errors) ReportContentError(file, e.path, e.message);
    for (const std::string& u : r.unknownKeys) ReportContentError(file, u, "unknown field");
  }
  slot = std::move(asset);
  return slot.get();
}

std::optional<std::filesystem::path> ContentLibrary::ResourceFile(std::string_view resourcePath) {
  const std::filesystem::path base = root_ / "resources";
  std::string why;
  const std::optional<std::filesystem::path> p = ConfinedPath(base, resourcePath, &why);
  if (!p) {
    Log::Error("resource path '" + std::string(resourcePath) + "' refused: " + why);
    return std::nullopt;
  }
  std::error_code ec;
  if (std::filesystem::is_regular_file(*p, ec)) return p;
  // "BTAssets/enemy" names "BTAssets/enemy.xml": match the name without its extension.
  const std::filesystem::path dir = p->parent_path();
  // The whole last part of the request is compared with each stem, so "enemy.v2" finds
  // "enemy.v2.xml". A missing directory sets `ec`, which ends the loop with no match.
  const std::string stem = p->filename().string();
  std::optional<std::filesystem::path> best;
  for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec) || it->path().stem().string() != stem) continue;
    // Directory order is unspecified, so the smallest file name is chosen: "enemy.json" comes
    // before "enemy.xml".
    if (!best || it->path().filename() < best->filename()) best = it->path();
  }
  if (best) {
    // The match itself must stay inside too (it may be a link).
    const std::filesystem::path rel = std::filesystem::relative(*best, std::filesystem::weakly_canonical(base, ec), ec);
    if (ec || !ConfinedPath(base, rel.string(), &why)) {
      Log::Error("resource path '" + std::string(resourcePath) + "' refused: " + why);
      return std::nullopt;
    }
  }
  return best;
}

std::optional<std::string> ContentLibrary::LoadResourceText(std::string_view resourcePath) {
  const std::optional<std::filesystem::path> p = ResourceFile(resourcePath);
  if (!p) return std::nullopt;
  // Binary mode keeps the bytes as stored, without newline translation. An empty file gives an
  // empty string, not a missing value.
  std::ifstream in(*p, std::ios::binary);
  if (!in) {
    Log::Error("resource '" + std::string(resourcePath) + "' cannot be read");
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

SceneObject* ContentLibrary::InstantiateResource(std::string_view resourcePath, Transform* parent) {
  const std::optional<std::filesystem::path> p = ResourceFile(resourcePath);
  if (!p) {
    Log::Error("no resource at '" + std::string(resourcePath) + "'");
    return nullptr;
  }
  std::shared_ptr<const Json> doc = Document(*p);
  if (!doc) return nullptr;
  DocumentBuilder builder(world_, types_, this);
  // No scene is passed. The suffix is added to the root's name, so "Enemy" becomes "Enemy(Clone)".
  SceneObject* root = builder.BuildTemplate(*doc, p->string(), parent, nullptr, "(Clone)");
  return root;
}

}  // namespace engine
