#pragma once
// The world's loaded assets, one shared copy per kind and content path, and the loaders that
// read each kind. Libraries add their loaders by an explicit call at start-up.
#include <filesystem>
#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "engine/assets/AssetRef.h"
#include "engine/core/WorldSystem.h"

namespace engine {

class World;

// What a loader is asked for.
struct AssetRequest {
  std::filesystem::path contentRoot;
  std::string path;            // content path, as the referring field names it
  std::filesystem::path file;  // contentRoot / path, checked to stay inside the content root
  float declaredLength = 0.0f;
};

// What a loader gives back: the asset, or none with the reason. A stand-in asset (a silent clip
// for a missing sound file) comes with `standIn` set and the reason, which is logged as a warning
// (as an error with `standInIsError`, for a file that is there but broken).
struct AssetLoadResult {
  std::shared_ptr<void> asset;
  std::string problem;
  bool standIn = false;
  bool standInIsError = false;
};

class AssetCache final : public WorldSystem {
 public:
  using Loader = std::function<AssetLoadResult(const AssetRequest&)>;

  explicit AssetCache(World& world) : world_(world) {}
  // The cache of `world`, added on first use.
  static AssetCache& Of(World& world);
  static AssetCache* Current();

  uint32_t Stages() const override { return 0; }
  void RunStage(FrameStage, World&) override {}

  // Where content paths start: set here, else the root of the world's content library, else
  // "content".
  void SetContentRoot(std::filesystem::path root) { contentRoot_ = std::move(root); }
  std::filesystem::path ContentRoot() const;

  // The file whose fields are being read, named in the errors of references that fail. Set by
  // an AssetFileScope around the read.
  // Without a scope, the content file the world's content library is reading, if any.
  std::string ReferringFile() const;

  // A second loader for one kind replaces the first.
  template <class T>
  void RegisterLoader(std::string kindName, std::function<AssetLoadResult(const AssetRequest&)> loader) {
    loaders_[std::type_index(typeid(T))] = LoaderEntry{std::move(kindName), std::move(loader)};
  }
  bool HasLoader(std::type_index type) const { return loaders_.count(type) != 0; }

  // Binds `ref` to the shared asset its path names, loading it on first use. An empty path leaves
  // the field empty without a word. A path that cannot be loaded is an error naming the
  // referring file and field, and leaves the field empty. True when the field is bound.
  bool Resolve(AssetRefBase& ref, std::string_view referringFile, std::string_view fieldPath = {});

  // The shared asset of that kind and path, loaded on first use; null (and an error naming
  // `referringFile`) when it cannot be had.
  template <class T>
  std::shared_ptr<T> Load(const std::string& path, std::string_view referringFile = {}) {
    AssetRef<T> ref(path);
    Resolve(ref, referringFile);
    return ref.Shared();
  }

  // Assets now held by the cache.
  int LoadedCount() const { return static_cast<int>(assets_.size()); }
  // Forgets the assets that no field holds any more.
  int ReleaseUnused();
  void Clear() { assets_.clear(); }

 private:
  struct LoaderEntry {
    std::string kindName;
    Loader load;
  };
  struct Key {
    std::type_index type;
    std::string path;
    friend bool operator==(const Key&, const Key&) = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const noexcept {
      return k.type.hash_code() ^ (std::hash<std::string>()(k.path) << 1);
    }
  };

  friend class AssetFileScope;

  World& world_;
  std::filesystem::path contentRoot_;
  std::string referringFile_;
  std::unordered_map<std::type_index, LoaderEntry> loaders_;
  std::unordered_map<Key, std::shared_ptr<void>, KeyHash> assets_;
  // Paths already reported as missing, so a path named by many fields is loaded (and fails) once.
  std::unordered_map<Key, std::string, KeyHash> failures_;
};

// Names the file being read for the asset references read meanwhile.
class AssetFileScope {
 public:
  AssetFileScope(AssetCache& cache, std::string file) : cache_(cache), previous_(std::move(cache.referringFile_)) {
    cache_.referringFile_ = std::move(file);
  }
  ~AssetFileScope() { cache_.referringFile_ = std::move(previous_); }
  AssetFileScope(const AssetFileScope&) = delete;
  AssetFileScope& operator=(const AssetFileScope&) = delete;

 private:
  AssetCache& cache_;
  std::string previous_;
};

// A content path as a file under `root`; none when it is absolute or would leave the root.
std::optional<std::filesystem::path> ContentFile(const std::filesystem::path& root, std::string_view path);

}  // namespace engine
