#pragma once
// content/build.json: the scenes in build order (the index is the build index), the names of
// the user layers and the layers that collide with fewer than all others:
// {"scenes": ["Startup", "MainMenu", ...], "layers": {"8": "Character"}, "layerCollisions": {"Sense": []}}.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class BuildList {
 public:
  // Reads the file; problems are reported and leave the list empty (or partial).
  static BuildList Read(const std::filesystem::path& file);

  int SceneCount() const { return static_cast<int>(scenes_.size()); }
  // Empty for an index outside the list.
  const std::string& SceneName(int buildIndex) const;
  // -1 for a name not in the list.
  int BuildIndexOf(std::string_view sceneName) const;
  const std::vector<std::string>& Scenes() const { return scenes_; }
  const std::vector<std::pair<int, std::string>>& LayerNames() const { return layers_; }
  // A layer by name and the names of the only layers it collides with.
  using LayerCollision = std::pair<std::string, std::vector<std::string>>;
  const std::vector<LayerCollision>& LayerCollisions() const { return layerCollisions_; }

  void AddScene(std::string name) { scenes_.push_back(std::move(name)); }

 private:
  std::vector<std::string> scenes_;
  std::vector<std::pair<int, std::string>> layers_;
  std::vector<LayerCollision> layerCollisions_;
};

}  // namespace engine
