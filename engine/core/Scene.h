#pragma once
// A scene: a named set of root objects.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class SceneObject;
class World;

class Scene {
 public:
  const std::string& Name() const { return name_; }
  // Position in the build list; -1 for scenes made at run time and for the persistent scene.
  int BuildIndex() const { return buildIndex_; }
  int Handle() const { return handle_; }
  bool IsLoaded() const { return loaded_; }
  bool IsPersistent() const { return persistent_; }

  int RootCount() const { return static_cast<int>(roots_.size()); }
  SceneObject* GetRoot(int index) const;
  void GetRootObjects(std::vector<SceneObject*>& out) const;

 private:
  friend class World;
  friend class Transform;
  Scene(std::string name, int buildIndex, int handle, bool persistent);

  std::string name_;
  int buildIndex_;
  int handle_;
  bool persistent_;
  bool loaded_ = true;
  std::vector<std::unique_ptr<SceneObject>> roots_;
};

}  // namespace engine
