#pragma once
// Builds object trees from scene and template documents.
//
// An object is {"name", "tag", "layer" (by name), "active", "transform": {"position", "rotation"
// (Euler degrees), "scale"}, "components": [{"type", "enabled", "fields"}], "children": [...]}.
// An instance of a template is {"template": NAME, ...} where the other keys of an object
// override the template's root or add to it, and "overrides": [{"path", "name", "tag", "layer",
// "active", "transform", "component", "fields", "components", "children"}] change objects inside it
// ("path" from the instance's root, "" for the root itself; "component" names a component by
// registered type) and add components and children to them; a later override may reach into what
// an earlier one added.
// A scene is {"objects": [...]}; a template is {"root": {...}}.
//
// A reference field names its target by '/' path from the root of the document it is written in
// (a scene's paths start with a root object's name; a template's are relative to its root), or as
// {"path", "type"} to pick a component by registered type, or {"template": NAME} for the held
// original of a template (ContentReference.h). References are bound once the whole
// tree exists, so order does not matter; creation hooks run after that.
//
// Every problem is logged as an error naming the file and the place inside it. A broken
// component is left out of its object; a broken object or instance is left out of the tree.
// Objects nest at most kMaxObjectDepth levels, templates' objects counted where they are
// instanced; deeper ones are left out.
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/JsonFields.h"
#include "engine/content/TypeRegistry.h"

namespace engine {

class Scene;
class SceneObject;
class Transform;
class World;

// Where a builder finds the templates that documents instance.
class TemplateSource {
 public:
  virtual ~TemplateSource() = default;
  // The parsed document of template `name` and, in `file`, its file for messages; null when it
  // cannot be had (the source has reported why).
  virtual std::shared_ptr<const Json> TemplateDocument(const std::string& name, std::string& file) = 0;
  // The held original of template `name` that reference fields point at; null when none.
  virtual SceneObject* HeldTemplate(const std::string& name) = 0;
  // The file whose fields are being read now ("" when none), for the messages of other readers
  // (asset references) that run inside a read.
  virtual void SetReadingFile(const std::string&) {}
  virtual std::string ReadingFile() const { return {}; }
};

class DocumentBuilder {
 public:
  // Far above any real scene, and well inside the stack that building an object tree takes.
  static constexpr int kMaxObjectDepth = 256;

  DocumentBuilder(World& world, const TypeRegistry& types, TemplateSource* templates = nullptr);
  ~DocumentBuilder();
  DocumentBuilder(const DocumentBuilder&) = delete;
  DocumentBuilder& operator=(const DocumentBuilder&) = delete;

  // True for a document of a scene's shape; otherwise reports why.
  static bool CheckSceneDocument(const Json& document, const std::string& file);
  // Builds every object of a scene document into `scene`, binds references, then runs the
  // creation hooks. False (nothing built) when the document is not a scene document.
  bool BuildScene(const Json& document, const std::string& file, Scene& scene);
  // Builds a template document under `parent` (or as a root of `scene`, else the active scene);
  // the new root, or null when the document has no usable root. `rootSuffix` is added to the root's
  // name before any hook runs ("(Clone)" for instances made at run time).
  SceneObject* BuildTemplate(const Json& document, const std::string& file, Transform* parent, Scene* scene = nullptr,
                             std::string_view rootSuffix = {});

  // Errors reported so far by this builder.
  int ErrorCount() const { return errors_; }

 private:
  struct Scope;
  struct Application;
  class FormCodec;
  class BindingCodec;

  SceneObject* BuildObject(const Json& desc, const std::string& path, Transform* parent, Scene* scene, Scope& scope);
  SceneObject* BuildInstance(const Json& desc, const std::string& path, Transform* parent, Scene* scene, Scope& outer);
  void ApplyObjectKeys(const Json& desc, const std::string& path, SceneObject& object, bool instanceRoot);
  void ApplyTransform(const Json& desc, const std::string& path, Transform& transform);
  void AddComponents(const Json& list, const std::string& path, SceneObject& object, Scope& scope);
  void AddChildren(const Json& list, const std::string& path, SceneObject& object, Scope& scope);
  void ApplyOverride(const Json& entry, const std::string& path, SceneObject& root, Scope& scope);
  void ReadFields(const Json& fields, const std::string& path, Reflected& target, bool& failed);
  void BindReferences();
  void Error(const std::string& file, const std::string& path, const std::string& message);
  Scope& NewScope(const std::string& file, bool scene);

  World& world_;
  const TypeRegistry& types_;
  TemplateSource* templates_;
  std::string outerReadingFile_;  // restored when this builder is done
  std::deque<Scope> scopes_;
  std::vector<Application> applications_;
  std::vector<std::shared_ptr<const Json>> keepAlive_;
  std::vector<std::string> templateStack_;
  std::string file_;  // the file being read, for messages
  void SetFile(const std::string& file);
  int errors_ = 0;
  int depth_ = 0;  // of the object being built, counted through template instances
};

}  // namespace engine
