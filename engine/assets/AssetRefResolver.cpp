/*
 * Walks an object's fields as a visitor and hands asset references to the cache, which binds them
 * or reports why not. While it descends, path_ holds the names leading to the current field, so
 * whatever is pushed must be popped before returning. ResolveTree runs the same walk over the
 * components of a whole object tree and adds up the failures.
 */
#include "engine/assets/AssetRefResolver.h"

#include <utility>

#include "engine/content/JsonFields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace engine {

AssetRefResolver::AssetRefResolver(AssetCache& cache, std::string file, std::string rootPath)
    : cache_(cache), file_(std::move(file)) {
  if (!rootPath.empty()) path_.push_back(std::move(rootPath));
}

std::string AssetRefResolver::PathOf(const char* name) const { return FieldPath(path_, name); }

int AssetRefResolver::Resolve(Reflected& object) {
  failures_ = 0;
  object.VisitFields(*this);
  return failures_;
}

int AssetRefResolver::ResolveTree(SceneObject& root) {
  int failures = 0;
  std::vector<SceneObject*> stack{&root};
  while (!stack.empty()) {
    SceneObject* o = stack.back();
    stack.pop_back();
    for (const auto& c : o->Components()) {
      path_.push_back(o->Name());
      failures += Resolve(*c);
      path_.pop_back();
    }
    Transform& t = o->GetTransform();
    // Children go on the stack last to first, so the first child is popped next and objects are
    // handled in sibling order.
    for (int i = t.ChildCount() - 1; i >= 0; --i) stack.push_back(&t.GetChild(i)->GetSceneObject());
  }
  return failures;
}

void AssetRefResolver::VisitRecord(const char* name, Reflected& record) {
  const bool named = name != nullptr && *name != '\0';
  if (named) path_.emplace_back(name);
  record.VisitFields(*this);
  if (named) path_.pop_back();
}

void AssetRefResolver::VisitExtension(const char* name, ExtensionField& field) {
  auto* ref = dynamic_cast<AssetRefBase*>(&field);
  // Other extension fields are walked like records, since references may sit inside them.
  if (ref == nullptr) return VisitRecord(name, field);
  // The cache returns false for an empty path too, which would count an intentionally empty field
  // as a failure.
  if (ref->Path().empty()) return;
  if (!cache_.Resolve(*ref, file_, PathOf(name))) ++failures_;
}

void AssetRefResolver::VisitList(const char* name, ListAccess& list) {
  const bool named = name != nullptr && *name != '\0';
  if (named) path_.emplace_back(name);
  for (std::size_t i = 0; i < list.Size(); ++i) {
    path_.push_back("[" + std::to_string(i) + "]");
    list.VisitElement(*this, i);
    path_.pop_back();
  }
  if (named) path_.pop_back();
}

}  // namespace engine
