/*
 * Loads assets on first use and shares them between references. Resolve looks a reference's kind
 * and path up among the loaded assets, then finds the kind's loader, then checks the remembered
 * failures, and only then calls the loader. ContentFile first confines the path to the content
 * root. Successes and failures are stored under the same key, so later references get the earlier
 * outcome without another load; ReleaseUnused drops loaded assets but keeps the failures.
 */
#include "engine/assets/AssetCache.h"

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/World.h"

namespace engine {

AssetCache& AssetCache::Of(World& world) {
  if (auto* c = world.GetSystem<AssetCache>()) return *c;
  return world.AddSystem<AssetCache>(world);
}

std::filesystem::path AssetCache::ContentRoot() const {
  // An explicitly set root wins over the library's; the relative "content" is the last resort.
  if (!contentRoot_.empty()) return contentRoot_;
  if (auto* library = world_.GetSystem<ContentLibrary>()) return library->Root();
  return "content";
}

AssetCache* AssetCache::Current() {
  World* w = World::Current();
  return w != nullptr ? &Of(*w) : nullptr;
}

std::optional<std::filesystem::path> ContentFile(const std::filesystem::path& root, std::string_view path) {
  if (path.empty()) return std::nullopt;
  const std::filesystem::path p(path);
  // Joining an absolute path to the root would discard the root, so such paths are refused first.
  if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return std::nullopt;
  // Normalizing folds inner steps: a/../b becomes b and passes, while a/../../b becomes ../b and
  // is refused.
  for (const auto& part : p.lexically_normal()) {
    if (part == "..") return std::nullopt;
  }
  // Links inside the content directory must not lead out of it either.
  std::error_code ec;
  // Both paths are resolved the same way so that they compare like for like. The weak form accepts
  // parts that do not exist, so a missing file is not refused here.
  const auto base = std::filesystem::weakly_canonical(root, ec);
  if (ec) return std::nullopt;
  const auto full = std::filesystem::weakly_canonical(root / p, ec);
  if (ec) return std::nullopt;
  // Compares whole path components, not text: from /c, the file /c/a gives a, while /c2/a gives
  // ../c2/a and is refused.
  const auto rel = full.lexically_relative(base);
  if (rel.empty() || *rel.begin() == "..") return std::nullopt;
  return full;
}

namespace {
std::string Where(std::string_view file, std::string_view field) {
  std::string s(file.empty() ? std::string_view("(file not named)") : file);
  s += ": ";
  if (!field.empty()) {
    s += "field '";
    s += field;
    s += "': ";
  }
  return s;
}
}  // namespace

std::string AssetCache::ReferringFile() const {
  if (!referringFile_.empty()) return referringFile_;
  if (const ContentLibrary* library = world_.GetSystem<ContentLibrary>()) return library->ReadingFile();
  return {};
}

bool AssetCache::Resolve(AssetRefBase& ref, std::string_view referringFile, std::string_view fieldPath) {
  // Unbinding first means that every false return leaves the reference unbound.
  ref.Unbind();
  const std::string& path = ref.Path();
  if (path.empty()) return false;
  const Key key{ref.AssetType(), path};
  if (auto it = assets_.find(key); it != assets_.end()) {
    ref.Bind(it->second);
    return true;
  }
  auto loader = loaders_.find(ref.AssetType());
  // Not stored as a failure, so a loader registered later can still serve this path.
  if (loader == loaders_.end()) {
    Log::Error(Where(referringFile, fieldPath) + "no loader for assets of kind " + ref.AssetType().name() +
               " (asset '" + path + "')");
    return false;
  }
  const std::string& kind = loader->second.kindName;
  // A failed load is not retried, but it is logged again so that each reference is reported with
  // its own file and field.
  if (auto failed = failures_.find(key); failed != failures_.end()) {
    Log::Error(Where(referringFile, fieldPath) + "missing " + kind + " '" + path + "': " + failed->second);
    return false;
  }
  AssetRequest request;
  request.contentRoot = ContentRoot();
  request.path = path;
  request.declaredLength = ref.DeclaredLength();
  const auto file = ContentFile(request.contentRoot, path);
  AssetLoadResult result;
  if (!file) {
    result.problem = "the path leaves the content directory";
  } else {
    request.file = *file;
    try {
      result = loader->second.load(request);
    } catch (const std::exception& e) {
      result = AssetLoadResult{};
      result.problem = e.what();
    }
  }
  if (!result.asset) {
    const std::string reason = result.problem.empty() ? "cannot be loaded" : result.problem;
    failures_[key] = reason;
    Log::Error(Where(referringFile, fieldPath) + "missing " + kind + " '" + path + "': " + reason);
    return false;
  }
  if (result.standIn) {
    const std::string text = Where(referringFile, fieldPath) + kind + " '" + path + "': " + result.problem;
    if (result.standInIsError) {
      Log::Error(text);
    } else {
      Log::Warning(text);
    }
  }
  // The cache takes its share before the next line moves the pointer away.
  assets_.emplace(key, result.asset);
  ref.Bind(std::move(result.asset));
  return true;
}

int AssetCache::ReleaseUnused() {
  int n = 0;
  for (auto it = assets_.begin(); it != assets_.end();) {
    // A count of 1 means that only this map owns the asset. One held by another cached asset may
    // take a second call, if it was passed before its holder was erased.
    if (it->second.use_count() == 1) {
      it = assets_.erase(it);
      ++n;
    } else {
      ++it;
    }
  }
  return n;
}

}  // namespace engine
