/*
 * Builds the objects of a scene or template document in two passes and wakes them at the end.
 * BuildObject walks the tree, creates sleeping objects and reads component fields, while
 * references are only checked for shape; each attached component with fields is queued in
 * applications_. BindReferences then replays that queue to bind references, as a path may name an
 * object that comes later in the document. Each document, and each template instance inside it,
 * gets its own Scope, which decides where its paths start. Awaken comes last, so hooks run on
 * objects whose references are already bound.
 */
#include "engine/content/DocumentBuilder.h"

#include <algorithm>

#include "engine/content/ContentError.h"
#include "engine/content/ContentReference.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"

namespace engine {

namespace {

bool IsOneOf(const std::string& key, std::initializer_list<const char*> keys) {
  return std::any_of(keys.begin(), keys.end(), [&](const char* k) { return key == k; });
}

// One level deeper while it lives.
struct DepthStep {
  // The destructor undoes the step on each way out of a block, so an early return cannot leave the
  // depth count too high.
  explicit DepthStep(int& depth) : depth_(depth) { ++depth_; }
  ~DepthStep() { --depth_; }
  DepthStep(const DepthStep&) = delete;
  DepthStep& operator=(const DepthStep&) = delete;
  int& depth_;
};

// Builds the places used in messages: "root", "children" and 2 give "root.children[2]".
std::string Indexed(const std::string& path, const char* key, std::size_t i) {
  return path + "." + key + "[" + std::to_string(i) + "]";
}

// The pose keys of a transform, read through the field reader so they report like fields.
struct TransformKeys : Reflected {
  Vector3 position{0.0f};
  Vector3 rotation{0.0f};
  Vector3 scale{1.0f};
  void VisitFields(FieldVisitor& v) override {
    VisitField(v, "position", position);
    VisitField(v, "rotation", rotation);
    VisitField(v, "scale", scale);
  }
};

// Reads only the reference fields: the second pass over fields already read once.
class ReferenceOnlyReader final : public JsonFieldReader {
 public:
  using JsonFieldReader::JsonFieldReader;
  // The empty bodies skip plain values, which the first pass has already stored, so they are
  // neither written nor reported a second time. Kinds of field without an override here still go
  // through JsonFieldReader.
  void Visit(const char*, bool&) override {}
  void Visit(const char*, int&) override {}
  void Visit(const char*, float&) override {}
  void Visit(const char*, double&) override {}
  void Visit(const char*, std::string&) override {}
  void Visit(const char*, Vector2&) override {}
  void Visit(const char*, Vector3&) override {}
  void Visit(const char*, Vector4&) override {}
  void Visit(const char*, Quaternion&) override {}
  void Visit(const char*, Color&) override {}
  void Visit(const char*, AnimationCurve&) override {}
  void VisitEnum(const char*, int&) override {}
  void VisitLayerMask(const char*, uint32_t&) override {}
};

}  // namespace

// The objects that paths of one document start from.
struct DocumentBuilder::Scope {
  std::string file;
  // Selects how Resolve reads a path: in a scene the first part names a root, in a template the
  // path starts below the root.
  bool scene = false;
  std::vector<RefBase> roots;  // a scene's root objects, or the template's root
};

// Fields read into a component, kept so references can be bound once everything exists.
struct DocumentBuilder::Application {
  // Held as a Ref, so a component that is gone by the time of binding reads as null and is
  // skipped.
  Ref<Component> component;
  // Points into the parsed document, which must therefore stay alive until BindReferences has run.
  // The caller keeps the outer document; keepAlive_ keeps those of nested templates.
  const Json* fields;
  Scope* scope;
  std::string path;
};

// First pass: checks a reference's shape; binding waits for the second pass.
class DocumentBuilder::FormCodec final : public JsonRefCodec {
 public:
  Json Write(const RefBase&, const RefTarget&) override { return nullptr; }
  // A wrong shape returned here makes the field read fail, which keeps a new component from being
  // attached. A null takes effect at once; a valid path or template name leaves the reference as
  // it is until the second pass.
  std::optional<std::string> Read(const Json& value, RefBase& ref, const RefTarget&, const std::string&) override {
    std::string error;
    const std::optional<ContentReference> r = ParseContentReference(value, error);
    if (!r) return error;
    if (r->isNull) ref.Reset();
    return std::nullopt;
  }
};

// Second pass: binds each reference to its target inside the document.
class DocumentBuilder::BindingCodec final : public JsonRefCodec {
 public:
  BindingCodec(const TypeRegistry& types, const Scope& scope, TemplateSource* templates)
      : types_(types), scope_(scope), templates_(templates) {}
  Json Write(const RefBase&, const RefTarget&) override { return nullptr; }
  std::optional<std::string> Read(const Json& value, RefBase& ref, const RefTarget& target, const std::string&) override {
    std::string error;
    const std::optional<ContentReference> r = ParseContentReference(value, error);
    if (!r) return error;
    if (r->isNull) {
      ref.Reset();
      return std::nullopt;
    }
    SceneObject* object = nullptr;
    if (!r->templateName.empty()) {
      // Without a template source the object stays null, and BindReference turns that into a
      // "cannot be loaded" message.
      object = templates_ != nullptr ? templates_->HeldTemplate(r->templateName) : nullptr;
    } else {
      object = Resolve(r->path);
    }
    return BindReference(object, *r, ref, target, types_);
  }

 private:
  // In a scene, "A/B/C" is split into the root name "A" and the rest "B/C". In a template the
  // root's own name is not part of the path, so "B/C" starts at its children, and renaming the
  // root does not break its references.
  SceneObject* Resolve(const std::string& path) const {
    if (scope_.scene) {
      const std::size_t slash = path.find('/');
      const std::string first = path.substr(0, slash);
      const std::string rest = slash == std::string::npos ? std::string() : path.substr(slash + 1);
      for (const RefBase& r : scope_.roots) {
        auto* root = static_cast<SceneObject*>(r.GetObject());
        if (root == nullptr || root->Name() != first) continue;
        // Roots may share a name, so a root that lacks the rest of the path does not end the
        // search; the next one with that name is tried.
        if (Transform* t = root->GetTransform().Find(rest)) return &t->GetSceneObject();
      }
      return nullptr;
    }
    if (scope_.roots.empty()) return nullptr;
    auto* root = static_cast<SceneObject*>(scope_.roots.front().GetObject());
    if (root == nullptr) return nullptr;
    if (path.empty() || path == ".") return root;
    Transform* t = root->GetTransform().Find(path);
    return t != nullptr ? &t->GetSceneObject() : nullptr;
  }

  const TypeRegistry& types_;
  const Scope& scope_;
  TemplateSource* templates_;
};

DocumentBuilder::DocumentBuilder(World& world, const TypeRegistry& types, TemplateSource* templates)
    : world_(world), types_(types), templates_(templates) {
  // Builders can nest: binding a template reference may make the template source run another
  // builder. Each one remembers the reading file it found and its destructor puts that back.
  if (templates_ != nullptr) outerReadingFile_ = templates_->ReadingFile();
}

DocumentBuilder::~DocumentBuilder() {
  if (templates_ != nullptr) templates_->SetReadingFile(outerReadingFile_);
}

// Keeps the file used in this builder's messages and the one the template source reports in step.
// Code that enters another document must call it again with the old file on the way out.
void DocumentBuilder::SetFile(const std::string& file) {
  file_ = file;
  if (templates_ != nullptr) templates_->SetReadingFile(file_);
}

void DocumentBuilder::Error(const std::string& file, const std::string& path, const std::string& message) {
  ++errors_;
  ReportContentError(file, path, message);
}

DocumentBuilder::Scope& DocumentBuilder::NewScope(const std::string& file, bool scene) {
  // Queued applications and running builds hold references to earlier scopes while nested
  // templates add new ones, so scopes_ must be a container that does not move its elements when it
  // grows at the end.
  scopes_.push_back(Scope{file, scene, {}});
  return scopes_.back();
}

bool DocumentBuilder::CheckSceneDocument(const Json& document, const std::string& file) {
  if (!document.is_object()) {
    ReportContentError(file, "", std::string("a scene document is an object, not ") + JsonKindName(document));
    return false;
  }
  auto objects = document.find("objects");
  if (objects == document.end() || !objects->is_array()) {
    ReportContentError(file, "objects", "a scene document needs an array \"objects\"");
    return false;
  }
  return true;
}

// Returns false only when the document as a whole has the wrong form. Bad objects, components and
// fields inside it are reported and left out, and the result is still true.
bool DocumentBuilder::BuildScene(const Json& document, const std::string& file, Scene& scene) {
  SetFile(file);
  if (!CheckSceneDocument(document, file)) {
    // CheckSceneDocument reports directly and not through Error, so the failure is counted here.
    ++errors_;
    return false;
  }
  const Json* objects = &document["objects"];
  for (auto it = document.begin(); it != document.end(); ++it) {
    if (it.key() != "objects") Error(file, it.key(), "unknown key");
  }
  Scope& scope = NewScope(file, true);
  std::vector<SceneObject*> roots;
  for (std::size_t i = 0; i < objects->size(); ++i) {
    // The index in the message is the position in the document, even when earlier entries were
    // left out.
    if (SceneObject* o = BuildObject((*objects)[i], "objects[" + std::to_string(i) + "]", nullptr, &scene, scope)) {
      roots.push_back(o);
      scope.roots.emplace_back(o);
    }
  }
  BindReferences();
  for (SceneObject* root : roots) {
    // Waking one root can run code that destroys another, so each is checked just before its turn.
    if (!root->IsDestroyed()) world_.Awaken(*root);
  }
  return true;
}

SceneObject* DocumentBuilder::BuildTemplate(const Json& document, const std::string& file, Transform* parent, Scene* scene,
                                            std::string_view rootSuffix) {
  SetFile(file);
  if (!document.is_object()) {
    Error(file, "", std::string("a template document is an object, not ") + JsonKindName(document));
    return nullptr;
  }
  auto rootDesc = document.find("root");
  if (rootDesc == document.end()) {
    Error(file, "root", "a template document needs an object \"root\"");
    return nullptr;
  }
  for (auto it = document.begin(); it != document.end(); ++it) {
    if (it.key() != "root") Error(file, it.key(), "unknown key");
  }
  Scope& scope = NewScope(file, false);
  SceneObject* root = BuildObject(*rootDesc, "root", parent, scene, scope);
  if (root == nullptr) return nullptr;
  scope.roots.emplace_back(root);
  // Renamed before waking, so creation hooks already see the final name. The references of the
  // document are unaffected, because template paths do not include the root's name.
  if (!rootSuffix.empty()) root->SetName(root->Name() + std::string(rootSuffix));
  BindReferences();
  world_.Awaken(*root);
  return root;
}

SceneObject* DocumentBuilder::BuildObject(const Json& desc, const std::string& path, Transform* parent, Scene* scene,
                                          Scope& scope) {
  if (!desc.is_object()) {
    Error(file_, path, std::string("an object description is an object, not ") + JsonKindName(desc));
    return nullptr;
  }
  // An instance is one level of the tree; its template's root is counted in BuildInstance.
  if (desc.contains("template")) return BuildInstance(desc, path, parent, scene, scope);
  // depth_ counts the objects being built above this one. With a limit of 3, objects at depths 0,
  // 1 and 2 are built and a fourth level is refused together with its subtree.
  if (depth_ >= kMaxObjectDepth) {
    Error(file_, AbbreviatedPath(path),
          "objects nest deeper than " + std::to_string(kMaxObjectDepth) + " levels; this one and those under it are left out");
    return nullptr;
  }
  const DepthStep step(depth_);

  std::string name = "Object";
  if (auto n = desc.find("name"); n != desc.end()) {
    if (n->is_string()) {
      name = n->get<std::string>();
    }  // a wrong type is reported with the other keys below
  }
  // The scene matters only for an object without a parent. Created asleep, the object runs no
  // hooks until the finished tree is woken.
  SceneObject& object = world_.CreateObjectAsleep(name, parent, parent == nullptr ? scene : nullptr);
  // Sets the object's own keys before components and children are added. The name is applied a
  // second time here, which is also where a wrong type for it is reported.
  ApplyObjectKeys(desc, path, object, false);
  if (auto c = desc.find("components"); c != desc.end()) AddComponents(*c, path, object, scope);
  if (auto c = desc.find("children"); c != desc.end()) AddChildren(*c, path, object, scope);
  return &object;
}

// Builds the template's root in the template's own file and scope, then returns to the outer
// document to apply what the instance changes. The order is the instance's own keys, components,
// children and then overrides, so an override can also reach children that the instance has just
// added.
SceneObject* DocumentBuilder::BuildInstance(const Json& desc, const std::string& path, Transform* parent, Scene* scene,
                                            Scope& outer) {
  const Json& nameValue = desc["template"];
  if (!nameValue.is_string() || nameValue.get<std::string>().empty()) {
    Error(file_, path + ".template", "names a template by a non-empty string");
    return nullptr;
  }
  const std::string name = nameValue.get<std::string>();
  // The stack holds only the templates now being expanded. A containing B containing A is refused,
  // while two instances of B side by side are fine, because the first is popped before the second
  // starts.
  if (std::find(templateStack_.begin(), templateStack_.end(), name) != templateStack_.end()) {
    Error(file_, path + ".template", "template '" + name + "' contains itself");
    return nullptr;
  }
  if (templates_ == nullptr) {
    Error(file_, path + ".template", "templates cannot be used here");
    return nullptr;
  }
  std::string templateFile;
  std::shared_ptr<const Json> document = templates_->TemplateDocument(name, templateFile);
  if (!document) {
    Error(file_, path + ".template", "template '" + name + "' cannot be loaded");
    return nullptr;
  }
  // Queued applications point into this document and are bound only at the end of the whole build,
  // long after the local pointer is gone.
  keepAlive_.push_back(document);
  if (!document->is_object() || !document->contains("root")) {
    Error(templateFile, "root", "a template document needs an object \"root\"");
    return nullptr;
  }

  // The template's own objects, read in its own file and scope.
  const std::string outerFile = file_;
  SetFile(templateFile);
  templateStack_.push_back(name);
  Scope& scope = NewScope(templateFile, false);
  SceneObject* root = BuildObject((*document)["root"], "root", parent, scene, scope);
  // The stack and the file are restored before the null check, so a failed root does not affect
  // the siblings built after it.
  templateStack_.pop_back();
  SetFile(outerFile);
  if (root == nullptr) return nullptr;
  // The root is registered only after its subtree is built; that is early enough because paths are
  // not resolved before BindReferences.
  scope.roots.emplace_back(root);

  // Then what the instance changes and adds, in the outer document, one level down.
  const DepthStep step(depth_);
  ApplyObjectKeys(desc, path, *root, true);
  // The outer scope is passed on, so references written in the instance resolve against the
  // document that holds the instance and not against the template.
  if (auto c = desc.find("components"); c != desc.end()) AddComponents(*c, path, *root, outer);
  if (auto c = desc.find("children"); c != desc.end()) AddChildren(*c, path, *root, outer);
  if (auto o = desc.find("overrides"); o != desc.end()) {
    if (!o->is_array()) {
      Error(file_, path + ".overrides", "must be an array");
    } else {
      for (std::size_t i = 0; i < o->size(); ++i) ApplyOverride((*o)[i], Indexed(path, "overrides", i), *root, outer);
    }
  }
  return root;
}

// Applies the keys that stand directly on an object. A value of the wrong type is reported and
// leaves the present setting alone, which for an instance is the one from the template.
void DocumentBuilder::ApplyObjectKeys(const Json& desc, const std::string& path, SceneObject& object, bool instanceRoot) {
  for (auto it = desc.begin(); it != desc.end(); ++it) {
    const std::string& key = it.key();
    const std::string at = path + "." + key;
    const Json& v = *it;
    if (key == "name") {
      if (!v.is_string()) {
        Error(file_, at, "must be a string");
      } else {
        object.SetName(v.get<std::string>());
      }
    } else if (key == "tag") {
      if (!v.is_string()) {
        Error(file_, at, "must be a string");
      } else {
        object.SetTag(v.get<std::string>());
      }
    } else if (key == "layer") {
      // -1 stands for "not found". A number of kCount or more is mapped to it, and a negative
      // number is refused by the same test below.
      int layer = -1;
      if (v.is_string()) {
        layer = Layers::IndexOf(v.get<std::string>());
      } else if (v.is_number_integer()) {
        layer = v.get<int>();
        if (layer >= Layers::kCount) layer = -1;
      }
      if (layer < 0) {
        Error(file_, at, "unknown layer " + v.dump());
      } else {
        object.SetLayer(layer);
      }
    } else if (key == "active") {
      if (!v.is_boolean()) {
        Error(file_, at, "must be true or false");
      } else {
        object.SetActive(v.get<bool>());
      }
    } else if (key == "transform") {
      ApplyTransform(v, at, object.GetTransform());
    } else if (key == "components" || key == "children") {
      // Read by the caller.
    } else if (instanceRoot && IsOneOf(key, {"template", "overrides"})) {
      // Read by the instance builder.
    } else {
      Error(file_, at, "unknown key");
    }
  }
}

void DocumentBuilder::ApplyTransform(const Json& desc, const std::string& path, Transform& transform) {
  if (!desc.is_object()) {
    Error(file_, path, std::string("must be an object, not ") + JsonKindName(desc));
    return;
  }
  TransformKeys keys;
  // Starting from the current pose means keys absent from the document hold real values. Rotation
  // is not filled in, so it must be written only when its key is present.
  keys.position = transform.LocalPosition();
  keys.scale = transform.LocalScale();
  JsonFieldReader reader;
  const JsonReadResult r = reader.Read(desc, keys, path);
  for (const JsonFieldIssue& e : r.errors) Error(file_, e.path, e.message);
  for (const std::string& u : r.unknownKeys) Error(file_, u, "unknown key");
  // When the read is not Ok nothing is written, so a pose is never applied in part.
  if (!r.Ok()) return;
  if (desc.contains("position")) transform.SetLocalPosition(keys.position);
  // The key test protects a template's rotation: without it, an override that gives only a
  // position would reset the rotation to zero angles.
  if (desc.contains("rotation")) transform.SetLocalRotation(Euler(keys.rotation));
  if (desc.contains("scale")) transform.SetLocalScale(keys.scale);
}

// Reads fields with the shape-checking codec and reports what does not fit. The caller decides
// what `failed` means: AddComponents drops the new component, ApplyOverride keeps the existing
// one.
void DocumentBuilder::ReadFields(const Json& fields, const std::string& path, Reflected& target, bool& failed) {
  FormCodec form;
  JsonFieldReader reader(&form);
  const JsonReadResult r = reader.Read(fields, target, path);
  for (const JsonFieldIssue& e : r.errors) Error(file_, e.path, e.message);
  for (const std::string& u : r.unknownKeys) Error(file_, u, "unknown field");
  failed = !r.Ok();
}

// A bad entry is reported and skipped, and the remaining entries are still added. `scope` is the
// document that contains the list, which is not the template's own when an instance or override
// adds to it.
void DocumentBuilder::AddComponents(const Json& list, const std::string& path, SceneObject& object, Scope& scope) {
  if (!list.is_array()) {
    Error(file_, path + ".components", "must be an array");
    return;
  }
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string at = Indexed(path, "components", i);
    const Json& entry = list[i];
    if (!entry.is_object()) {
      Error(file_, at, std::string("a component is an object, not ") + JsonKindName(entry));
      continue;
    }
    auto type = entry.find("type");
    if (type == entry.end() || !type->is_string()) {
      Error(file_, at + ".type", "a component needs its registered type name");
      continue;
    }
    const std::string typeName = type->get<std::string>();
    std::unique_ptr<Component> component = types_.CreateAs<Component>(typeName);
    if (!component) {
      // CreateAs gives null both for an unknown name and for a registered type that is not a
      // component; Contains tells the two apart for the message.
      Error(file_, at + ".type", types_.Contains(typeName) ? "'" + typeName + "' is not a component type"
                                                            : "unknown type '" + typeName + "'");
      continue;
    }
    bool broken = false;
    const Json* fields = nullptr;
    // The component is filled while it is still unattached, so it can be thrown away without
    // touching the object. An unknown key is reported but does not mark it broken.
    for (auto it = entry.begin(); it != entry.end(); ++it) {
      if (it.key() == "type") continue;
      if (it.key() == "enabled") {
        if (!it->is_boolean()) {
          Error(file_, at + ".enabled", "must be true or false");
          broken = true;
        } else {
          component->SetEnabled(it->get<bool>());
        }
      } else if (it.key() == "fields") {
        fields = &*it;
        bool failed = false;
        ReadFields(*it, at + ".fields", *component, failed);
        broken = broken || failed;
      } else {
        Error(file_, at + "." + it.key(), "unknown key");
      }
    }
    // Dropping the whole component avoids attaching one with some fields unread; the object itself
    // stays.
    if (broken) {
      Error(file_, at, "component '" + typeName + "' left out of '" + object.Name() + "'");
      continue;
    }
    Component& attached = object.AttachComponent(std::move(component));
    // Queued in the order of attachment, which BindReferences relies on. A component without
    // fields has nothing to bind.
    if (fields != nullptr) applications_.push_back(Application{Ref<Component>(attached), fields, &scope, at + ".fields"});
  }
}

void DocumentBuilder::AddChildren(const Json& list, const std::string& path, SceneObject& object, Scope& scope) {
  if (!list.is_array()) {
    Error(file_, path + ".children", "must be an array");
    return;
  }
  // The parent already places the child, so no scene is passed. A child that cannot be built is
  // left out and its siblings go on.
  for (std::size_t i = 0; i < list.size(); ++i) BuildObject(list[i], Indexed(path, "children", i), &object.GetTransform(), nullptr, scope);
}

void DocumentBuilder::ApplyOverride(const Json& entry, const std::string& path, SceneObject& root, Scope& scope) {
  if (!entry.is_object()) {
    Error(file_, path, std::string("an override is an object, not ") + JsonKindName(entry));
    return;
  }
  std::string targetPath;
  if (auto p = entry.find("path"); p != entry.end()) {
    if (!p->is_string()) {
      Error(file_, path + ".path", "must be a string");
      return;
    }
    targetPath = p->get<std::string>();
  }
  // The path starts at the instance's root without naming it: "Body/Arm" is a grandchild, and an
  // empty path or "." is the root itself.
  Transform* t = targetPath.empty() || targetPath == "." ? &root.GetTransform() : root.GetTransform().Find(targetPath);
  if (t == nullptr) {
    Error(file_, path + ".path", "no object at '" + targetPath + "' in the instance");
    return;
  }
  SceneObject& target = t->GetSceneObject();
  // Collects only the object keys, so ApplyObjectKeys does not report "component" or "fields" as
  // unknown. The copy may be temporary, as nothing queued for binding points into it.
  Json keys = Json::object();
  const Json* componentName = nullptr;
  const Json* fields = nullptr;
  for (auto it = entry.begin(); it != entry.end(); ++it) {
    if (it.key() == "path") continue;
    if (it.key() == "component") {
      componentName = &*it;
    } else if (it.key() == "fields") {
      fields = &*it;
    } else if (IsOneOf(it.key(), {"name", "tag", "layer", "active", "transform"})) {
      keys[it.key()] = *it;
    } else if (!IsOneOf(it.key(), {"components", "children"})) {
      Error(file_, path + "." + it.key(), "unknown key");
    }
  }
  ApplyObjectKeys(keys, path, target, false);
  // Additions to an object inside the instance, read in the outer document like the instance's own.
  if (auto c = entry.find("components"); c != entry.end()) AddComponents(*c, path, target, scope);
  if (auto c = entry.find("children"); c != entry.end()) AddChildren(*c, path, target, scope);
  // An override may change just the object or add to it. Naming a component without fields, or
  // fields without a component, is an error, but the changes made above stay in place.
  if (fields == nullptr && componentName == nullptr) return;
  if (fields == nullptr || componentName == nullptr || !componentName->is_string()) {
    Error(file_, path, "a field override needs \"component\" (a type name) and \"fields\"");
    return;
  }
  const std::string typeName = componentName->get<std::string>();
  Component* component = nullptr;
  // Takes the first component of that type. Those added by this same override are already attached
  // and can be matched.
  for (const auto& c : target.Components()) {
    if (types_.NameOf(*c) == typeName) {
      component = c.get();
      break;
    }
  }
  if (component == nullptr) {
    Error(file_, path + ".component", "no component '" + typeName + "' on '" + target.Name() + "'");
    return;
  }
  // The component stays; fields that do not fit keep the template's values.
  bool failed = false;
  ReadFields(*fields, path + ".fields", *component, failed);
  // Queued after the template's own entry for this component and with the outer scope. If the
  // template sets a reference to "Arm" and the override to "Boss", "Arm" is bound first and "Boss"
  // replaces it, looked up in the outer document.
  applications_.push_back(Application{Ref<Component>(component), fields, &scope, path + ".fields"});
}

void DocumentBuilder::BindReferences() {
  // Read the reference fields again, in the same order, now that every target exists: a later
  // override still wins over the template's own value.
  for (const Application& a : applications_) {
    Component* c = a.component.Get();
    if (c == nullptr) continue;
    BindingCodec codec(types_, *a.scope, templates_);
    ReferenceOnlyReader reader(&codec);
    const JsonReadResult r = reader.Read(*a.fields, *c, a.path);
    // Uses the scope's file because file_ is back at the outermost document by now. Unknown fields
    // were reported in the first pass and are not repeated.
    for (const JsonFieldIssue& e : r.errors) Error(a.scope->file, e.path, e.message);
  }
  // The entries hold raw pointers into documents, so none are kept once they have been bound.
  applications_.clear();
}

}  // namespace engine
