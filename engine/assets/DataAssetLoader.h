#pragma once
// Data assets that other documents name by path, as they name pictures and sounds:
// "digits": {"path": "assets/Digits.json"}. The file is a data asset document,
// {"type": NAME, "fields": {...}}, of the NAME its kind was registered under. Fields that do not
// fit are reported against the file and keep their defaults, as in every document; a file that
// is missing, unreadable or of another type leaves the referring field empty. Asset references
// inside the file bind through the same cache.
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/AssetCache.h"
#include "engine/core/FieldVisitor.h"

namespace engine {

// Reads the document at `request.file` into `asset`; the problem when it is not a data asset of
// type `typeName`.
std::optional<std::string> ReadDataAssetFile(AssetCache& cache, const AssetRequest& request,
                                             const std::string& typeName, Reflected& asset);

template <class T>
  requires(std::is_base_of_v<Reflected, T> && std::is_default_constructible_v<T>)
void RegisterDataAssetLoader(AssetCache& cache, std::string typeName) {
  cache.RegisterLoader<T>(typeName, [&cache, typeName](const AssetRequest& request) {
    AssetLoadResult result;
    auto asset = std::make_shared<T>();
    if (std::optional<std::string> problem = ReadDataAssetFile(cache, request, typeName, *asset)) {
      result.problem = std::move(*problem);
    } else {
      result.asset = std::move(asset);
    }
    return result;
  });
}

}  // namespace engine
