#pragma once
// Loaders of the asset kinds the engine itself reads from content files:
//   curve    an animation curve in a JSON file: {"keys": [{"time", "value", "inTangent",
//            "outTangent"}...], "preWrapMode", "postWrapMode"}
//   texture  a PNG image (headless runs keep its size only)
//   sprite   the whole of a PNG image, sharing the texture loaded from the same path
// Clips come from the audio library's loader. Templates are held by the content library and
// named by {"template": NAME} references.
namespace engine {

class AssetCache;

class MediaAssetLoaders {
 public:
  static void Register(AssetCache& cache);
};

}  // namespace engine
