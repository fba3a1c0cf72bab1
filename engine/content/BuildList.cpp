#include "engine/content/BuildList.h"

#include <charconv>

#include "engine/content/ContentError.h"
#include "engine/core/Layers.h"

namespace engine {

BuildList BuildList::Read(const std::filesystem::path& file) {
  BuildList list;
  const std::optional<Json> doc = ReadJsonFile(file);
  if (!doc) return list;
  const std::string name = file.string();
  if (!doc->is_object()) {
    ReportContentError(name, "", "the build list is an object with \"scenes\"");
    return list;
  }
  for (auto it = doc->begin(); it != doc->end(); ++it) {
    if (it.key() == "scenes") {
      if (!it->is_array()) {
        ReportContentError(name, "scenes", "must be an array of scene names");
        continue;
      }
      for (std::size_t i = 0; i < it->size(); ++i) {
        const Json& s = (*it)[i];
        const std::string at = "scenes[" + std::to_string(i) + "]";
        if (!s.is_string() || s.get<std::string>().empty()) {
          // A hole would shift every later build index: keep the place with an unloadable name.
          ReportContentError(name, at, "a scene is named by a non-empty string");
          list.scenes_.emplace_back();
          continue;
        }
        const std::string scene = s.get<std::string>();
        if (list.BuildIndexOf(scene) >= 0) ReportContentError(name, at, "scene '" + scene + "' is listed twice");
        list.scenes_.push_back(scene);
      }
    } else if (it.key() == "layers") {
      if (!it->is_object()) {
        ReportContentError(name, "layers", "must map layer indices to names");
        continue;
      }
      for (auto l = it->begin(); l != it->end(); ++l) {
        int index = -1;
        const std::string& key = l.key();
        auto [p, ec] = std::from_chars(key.data(), key.data() + key.size(), index);
        if (ec != std::errc() || p != key.data() + key.size() || index < 0 || index >= Layers::kCount ||
            !l->is_string()) {
          ReportContentError(name, "layers." + key, "a layer is an index 0..31 with a name");
          continue;
        }
        list.layers_.emplace_back(index, l->get<std::string>());
      }
    } else {
      ReportContentError(name, it.key(), "unknown key");
    }
  }
  return list;
}

const std::string& BuildList::SceneName(int buildIndex) const {
  static const std::string kNone;
  if (buildIndex < 0 || buildIndex >= SceneCount()) return kNone;
  return scenes_[buildIndex];
}

int BuildList::BuildIndexOf(std::string_view sceneName) const {
  for (std::size_t i = 0; i < scenes_.size(); ++i) {
    if (!scenes_[i].empty() && scenes_[i] == sceneName) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace engine
