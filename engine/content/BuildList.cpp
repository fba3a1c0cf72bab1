/*
 * Turns the build document into three lists: scene names by build index, layer names by number,
 * and collision partners by layer name. Read takes the sections one after another, reports a bad
 * entry and carries on with the next, so one mistake does not cost the rest of the list. The scene
 * lookups then work on the stored order, by position or by a search from the front.
 */
#include "engine/content/BuildList.h"

#include <algorithm>
#include <charconv>

#include "engine/content/ContentError.h"
#include "engine/content/JsonRecordReader.h"
#include "engine/core/Layers.h"

namespace engine {

BuildList BuildList::Read(const std::filesystem::path& file) {
  BuildList list;
  const std::optional<Json> doc = ReadJsonFile(file);
  // ReadJsonFile has already reported why there is no document.
  if (!doc) return list;
  JsonRecordReader in(file.string());
  if (!doc->is_object()) {
    in.Error("", "the build list is an object with \"scenes\"");
    return list;
  }
  in.CheckKeys(*doc, "", {"scenes", "layers", "layerCollisions"});
  if (const Json* scenes = in.List(*doc, "scenes", "")) {
    for (std::size_t i = 0; i < scenes->size(); ++i) {
      const Json& s = (*scenes)[i];
      const std::string at = JsonRecordReader::At("scenes", i);
      if (!s.is_string() || s.get<std::string>().empty()) {
        // A hole would shift every later build index: keep the place with an unloadable name.
        in.Error(at, "a scene is named by a non-empty string");
        list.scenes_.emplace_back();
        continue;
      }
      const std::string scene = s.get<std::string>();
      // A repeated scene is reported but still added, so later indices hold; BuildIndexOf finds
      // the first of the two.
      if (list.BuildIndexOf(scene) >= 0) in.Error(at, "scene '" + scene + "' is listed twice");
      list.scenes_.push_back(scene);
    }
  }
  const Json* layers = JsonRecordReader::Member(*doc, "layers");
  if (layers != nullptr && in.ExpectObject(*layers, "layers")) {
    for (auto l = layers->begin(); l != layers->end(); ++l) {
      int index = -1;
      const std::string& key = l.key();
      auto [p, ec] = std::from_chars(key.data(), key.data() + key.size(), index);
      // from_chars stops at the first character that is not part of the number, so the end is
      // checked too: "8x" parses as 8 but is refused.
      if (ec != std::errc() || p != key.data() + key.size() || index < 0 || index >= Layers::kCount ||
          !l->is_string()) {
        in.Error(JsonRecordReader::At("layers", key), "a layer is an index 0..31 with a name");
        continue;
      }
      list.layers_.emplace_back(index, l->get<std::string>());
    }
  }
  const Json* collisions = JsonRecordReader::Member(*doc, "layerCollisions");
  if (collisions != nullptr && in.ExpectObject(*collisions, "layerCollisions")) {
    for (auto c = collisions->begin(); c != collisions->end(); ++c) {
      const std::string at = JsonRecordReader::At("layerCollisions", c.key());
      // An entry is taken whole or not at all. An empty array passes, as all_of is true for it,
      // and names a layer that collides with none.
      const bool names = c->is_array() && std::all_of(c->begin(), c->end(), [](const Json& n) { return n.is_string(); });
      if (!names) {
        in.Error(at, "a layer's collisions are an array of layer names");
        continue;
      }
      LayerCollision& entry = list.layerCollisions_.emplace_back(c.key(), std::vector<std::string>());
      for (const Json& n : *c) entry.second.push_back(n.get<std::string>());
    }
  }
  return list;
}

const std::string& BuildList::SceneName(int buildIndex) const {
  // Static, so that the returned reference outlives the call.
  static const std::string kNone;
  if (buildIndex < 0 || buildIndex >= SceneCount()) return kNone;
  return scenes_[buildIndex];
}

int BuildList::BuildIndexOf(std::string_view sceneName) const {
  for (std::size_t i = 0; i < scenes_.size(); ++i) {
    // Empty names only hold the place of bad entries, so searching for an empty name gives -1.
    if (!scenes_[i].empty() && scenes_[i] == sceneName) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace engine
