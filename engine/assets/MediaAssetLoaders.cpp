/*
 * Supplies the cache with loaders for curves, textures and sprites, each turning a request into an
 * asset or a problem text. A curve is parsed from JSON, and a texture takes just its size from the
 * PNG header. A sprite goes back through the cache for the texture of its own path, so the texture
 * loader must be registered by the time a sprite is loaded.
 */
#include "engine/assets/MediaAssetLoaders.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <memory>
#include <utility>

#include "engine/assets/AssetCache.h"
#include "engine/content/ContentError.h"
#include "engine/content/JsonFields.h"
#include "engine/math/AnimationCurve.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// Gives the curve a named field, because the JSON reader fills objects through their visited
// fields.
struct CurveDocument : Reflected {
  AnimationCurve curve;
  void VisitFields(FieldVisitor& v) override { v.Visit("curve", curve); }
};

AssetLoadResult LoadCurve(const AssetRequest& request) {
  AssetLoadResult result;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(request.file, ec)) {
    result.problem = "no such file";
    return result;
  }
  std::optional<Json> doc = ReadJsonFile(request.file);  // reports syntax errors with their line
  if (!doc) {
    result.problem = "not a readable JSON file";
    return result;
  }
  // The file holds the bare curve, so it is wrapped under "curve" to match the field CurveDocument
  // visits.
  Json wrapped = Json::object();
  wrapped["curve"] = std::move(*doc);
  auto curve = std::make_shared<CurveDocument>();
  const JsonReadResult read = ReadJson(wrapped, *curve);
  if (!read.Ok()) {
    result.problem = read.Message();
    return result;
  }
  // This pointer leads to the curve inside the document but shares ownership of the whole
  // document, so the curve stays valid as long as someone holds it.
  result.asset = std::shared_ptr<AnimationCurve>(curve, &curve->curve);
  return result;
}

// The size of a PNG image, read from its header chunk.
bool PngSize(const std::filesystem::path& file, int& width, int& height, std::string& problem) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    problem = "no such file";
    return false;
  }
  // 24 bytes reach just past the height: signature at 0, chunk length at 8, "IHDR" at 12, width at
  // 16, height at 20.
  std::array<unsigned char, 24> head{};
  in.read(reinterpret_cast<char*>(head.data()), head.size());
  static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // The byte count is checked first, so a file shorter than the header is refused here.
  if (in.gcount() != static_cast<std::streamsize>(head.size()) || std::memcmp(head.data(), kSignature, 8) != 0 ||
      std::memcmp(head.data() + 12, "IHDR", 4) != 0) {
    problem = "not a PNG image";
    return false;
  }
  // PNG stores numbers with the high byte first: bytes 0, 0, 1, 44 give 1 * 256 + 44 = 300.
  auto be32 = [&](int at) {
    return (static_cast<std::uint32_t>(head[at]) << 24) | (static_cast<std::uint32_t>(head[at + 1]) << 16) |
           (static_cast<std::uint32_t>(head[at + 2]) << 8) | static_cast<std::uint32_t>(head[at + 3]);
  };
  const std::uint32_t w = be32(16);
  const std::uint32_t h = be32(20);
  // The upper bound also keeps both values well within int for the casts below.
  if (w == 0 || h == 0 || w > 65536 || h > 65536) {
    problem = "a PNG image of unusable size";
    return false;
  }
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

AssetLoadResult LoadTexture(const AssetRequest& request) {
  AssetLoadResult result;
  int w = 0;
  int h = 0;
  if (PngSize(request.file, w, h, result.problem)) result.asset = std::make_shared<Texture>(w, h);
  return result;
}

}  // namespace

void MediaAssetLoaders::Register(AssetCache& cache) {
  cache.RegisterLoader<AnimationCurve>("curve", &LoadCurve);
  cache.RegisterLoader<Texture>("texture", &LoadTexture);
  cache.RegisterLoader<Sprite>("sprite", [&cache](const AssetRequest& request) {
    AssetLoadResult result;
    // Same path, different kind: the cache keys on both, so the sprite and its texture are
    // separate entries.
    AssetRef<Texture> texture(request.path);
    if (!cache.Resolve(texture, cache.ReferringFile())) {
      result.problem = "its texture cannot be loaded";
      return result;
    }
    // The sprite keeps its texture alive; the texture stays shared with texture fields.
    struct Held {
      std::shared_ptr<Texture> texture;
      Sprite sprite;
    };
    const auto tex = texture.Shared();
    auto held = std::make_shared<Held>(
        Held{tex, Sprite(Ref<Texture>(tex.get()), Rect(0.0f, 0.0f, static_cast<float>(tex->Width()),
                                                       static_cast<float>(tex->Height())))});
    // Points at the sprite but owns all of Held, so the texture is released only after the last
    // user of the sprite lets go.
    result.asset = std::shared_ptr<Sprite>(held, &held->sprite);
    return result;
  });
}

}  // namespace engine
