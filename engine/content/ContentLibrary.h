#pragma once
// The content root of a run: the build list, scene and template documents, data assets and
// resources. Joins the world as a system without stages so that loaders and game code find it
// through the world.
//
//   content/build.json              the scenes in build order
//   content/scenes/NAME.json        scene documents
//   content/templates/NAME.json     template documents
//   content/assets/NAME.json        data assets: {"type": registered record type, "fields": {...}}
//   content/resources/PATH[.ext]    loaded by resource path ("BTAssets/enemy")
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/content/BuildList.h"
#include "engine/content/DocumentBuilder.h"
#include "engine/content/JsonFields.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldSystem.h"

namespace engine {

class Component;

class ContentLibrary final : public WorldSystem, public TemplateSource {
 public:
  ContentLibrary(World& world, std::filesystem::path root, const TypeRegistry& types = TypeRegistry::Global());

  // The library of the current world; null when there is none.
  static ContentLibrary* Current();

  uint32_t Stages() const override { return 0; }
  void RunStage(FrameStage, World&) override {}

  const std::filesystem::path& Root() const { return root_; }
  const TypeRegistry& Types() const { return types_; }
  World& GetWorld() const { return world_; }

  // content/build.json, read on first use; its layer names are applied then.
  const BuildList& Build();

  // Parsed documents, read once per run; null (after the problem was reported) when missing or
  // broken. `file` receives the file's path for messages.
  std::shared_ptr<const Json> SceneDocument(const std::string& sceneName, std::string& file);
  std::shared_ptr<const Json> TemplateDocument(const std::string& name, std::string& file) override;

  // Builds a parsed scene document into `scene`; false when it is not a scene document.
  bool BuildScene(const Json& document, const std::string& file, Scene& scene);

  // A new instance of content/templates/NAME.json under `parent` (or in the active scene), named
  // like a copy ("Enemy(Clone)"); its creation hooks have run. Null when it cannot be built.
  SceneObject* InstantiateTemplate(const std::string& name, Transform* parent = nullptr);

  // The template content/templates/NAME.json built once into a hidden, inactive holder that
  // survives scene loads: an original for World::Instantiate and for fields that keep a template.
  // Its components never run hooks. Null when it cannot be built.
  SceneObject* TemplateObject(const std::string& name);
  SceneObject* HeldTemplate(const std::string& name) override { return TemplateObject(name); }
  // The content file whose fields are being read right now ("" outside a read).
  void SetReadingFile(const std::string& file) override { readingFile_ = file; }
  std::string ReadingFile() const override { return readingFile_; }
  // The same for a template document at a resource path.
  SceneObject* ResourceTemplateObject(std::string_view resourcePath);

  // A copy of a component of a registered type through its fields, for clones of types without
  // their own CloneComponent; null for an unregistered type.
  std::unique_ptr<Component> CloneComponent(const Component& original) const;
  // Makes CloneComponent the world's fallback cloner.
  void InstallFallbackCloner();

  // The data asset content/assets/NAME.json, read once and kept for the run; null when missing or
  // of an unknown type. Fields that do not fit are reported and keep their defaults. Reference
  // fields name templates: "Name" or {"template": "Name"} (with "type" for a component).
  Reflected* DataAsset(const std::string& name);
  template <class T>
  T* DataAsset(const std::string& name) {
    return dynamic_cast<T*>(DataAsset(name));
  }

  // ---- Resources ------------------------------------------------------------------------
  // The file of a resource path: the path itself, else the one file beside it whose name without
  // extension matches (first in name order). A path that would leave content/resources is refused
  // with an error and never opened; none also when nothing matches.
  std::optional<std::filesystem::path> ResourceFile(std::string_view resourcePath);
  std::optional<std::string> LoadResourceText(std::string_view resourcePath);
  // A new instance of the template document at a resource path.
  SceneObject* InstantiateResource(std::string_view resourcePath, Transform* parent = nullptr);

 private:
  std::shared_ptr<const Json> Document(const std::filesystem::path& file);
  SceneObject* BuildHeld(const std::string& key, const std::shared_ptr<const Json>& doc, const std::string& file);
  std::optional<std::filesystem::path> ContentFile(const char* dir, const std::string& name, const char* what);

  World& world_;
  std::filesystem::path root_;
  const TypeRegistry& types_;
  std::optional<BuildList> build_;
  std::map<std::string, std::shared_ptr<const Json>> documents_;
  std::map<std::string, std::unique_ptr<Reflected>> assets_;
  Ref<SceneObject> holder_;
  std::map<std::string, Ref<SceneObject>> held_;
  std::string readingFile_;
};

}  // namespace engine
