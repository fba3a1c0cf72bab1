#include "engine/core/Scene.h"

#include <utility>

#include "engine/core/SceneObject.h"

namespace engine {

// Out of line: the roots' destructor needs the complete SceneObject.
Scene::Scene(std::string name, int buildIndex, int handle, bool persistent)
    : name_(std::move(name)), buildIndex_(buildIndex), handle_(handle), persistent_(persistent) {}

SceneObject* Scene::GetRoot(int index) const {
  if (index < 0 || index >= RootCount()) return nullptr;
  return roots_[index].get();
}

void Scene::GetRootObjects(std::vector<SceneObject*>& out) const {
  for (const auto& r : roots_) {
    if (!r->IsDestroyed()) out.push_back(r.get());
  }
}

}  // namespace engine
