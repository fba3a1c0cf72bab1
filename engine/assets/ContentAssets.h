#pragma once
// Content reads whose asset references name the file they came from when they fail.
#include <string>

#include "engine/content/ContentLibrary.h"

namespace engine {

class ContentAssets {
 public:
  // The data asset content/assets/NAME.json (see ContentLibrary::DataAsset).
  static Reflected* DataAsset(ContentLibrary& library, const std::string& name);
  template <class T>
  static T* DataAsset(ContentLibrary& library, const std::string& name) {
    return dynamic_cast<T*>(DataAsset(library, name));
  }
  // Builds content/scenes/NAME.json into `scene`; false when it cannot be read or built.
  static bool BuildScene(ContentLibrary& library, const std::string& sceneName, Scene& scene);
  // A new instance of content/templates/NAME.json (see ContentLibrary::InstantiateTemplate).
  static SceneObject* InstantiateTemplate(ContentLibrary& library, const std::string& name,
                                          Transform* parent = nullptr);
};

}  // namespace engine
