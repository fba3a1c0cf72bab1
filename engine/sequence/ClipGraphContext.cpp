/*
 * Turns the scene paths stored in clips into live objects while a graph is built. ResolveObject
 * tries one scene after another through FindInScene and returns the first match, so the search
 * order decides between objects with equal paths. Failures are logged with the text from Where and
 * come back as null, which leaves the caller to go on without that target.
 */
#include "engine/sequence/ClipGraphContext.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/sequence/SequenceDirector.h"

namespace engine {

namespace {

// The first path segment must equal a root's name and the remainder is looked up below it:
// "/a/b/c" looks for "b/c" under root "a". When that fails the loop goes on, so a second root with
// the same name still gets its chance. Destroyed objects do not count as matches.
SceneObject* FindInScene(const Scene& scene, std::string_view path) {
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  const std::size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  for (int i = 0; i < scene.RootCount(); ++i) {
    SceneObject* root = scene.GetRoot(i);
    if (root == nullptr || root->IsDestroyed() || root->Name() != first) continue;
    Transform* t = rest.empty() ? &root->GetTransform() : root->GetTransform().Find(rest);
    if (t != nullptr && !t->GetSceneObject().IsDestroyed()) return &t->GetSceneObject();
  }
  return nullptr;
}

}  // namespace

std::string ClipGraphContext::Where(std::string_view field) const {
  std::string s = "sequence '" + sequenceName_ + "', clip '" + clipName_ + "'";
  if (!field.empty()) s += ", field '" + std::string(field) + "'";
  return s;
}

SceneObject* ClipGraphContext::ResolveObject(std::string_view path, std::string_view field) const {
  Scene* own = director_.GetSceneObject().GetScene();
  if (own != nullptr) {
    if (SceneObject* o = FindInScene(*own, path)) return o;
  }
  // Cut-scenes may name objects that were moved to the persistent scene or live in another one.
  World& world = director_.GetWorld();
  for (int i = 0; i < world.SceneCount(); ++i) {
    Scene* s = world.GetScene(i);
    // The director's own scene was searched above and has priority; the persistent scene gets a
    // similar test below.
    if (s == nullptr || s == own) continue;
    if (SceneObject* o = FindInScene(*s, path)) return o;
  }
  if (own != &world.PersistentScene()) {
    if (SceneObject* o = FindInScene(world.PersistentScene(), path)) return o;
  }
  Log::Error(Where(field) + ": exposed reference '" + std::string(path) + "' names no object of the scene",
             &director_.GetSceneObject());
  return nullptr;
}

void ClipGraphContext::ReportMissingComponent(std::string_view path, std::string_view field, std::type_index type) const {
  // Prefers the registered type name; type_info's name is implementation-defined and may be hard
  // to read, so it is the fallback.
  const std::optional<std::string_view> name = TypeRegistry::Global().NameOf(type);
  Log::Error(Where(field) + ": the object at '" + std::string(path) + "' has no component of type " +
                 (name ? std::string(*name) : std::string(type.name())),
             &director_.GetSceneObject());
}

}  // namespace engine
