#pragma once
// A field that names a shared asset (a clip, texture, sprite, curve, ...) by its content path.
// In a document it reads {"path": "media/ui/enter.wav"} (a clip may add "length", the seconds
// its silent stand-in lasts when the file is missing). As soon as a document's fields are read
// the field is bound, through the world's asset cache, to the one shared copy of the asset,
// loaded on first use; a path that cannot be loaded is an error and leaves the field empty.
#include <memory>
#include <string>
#include <typeindex>
#include <utility>

#include "engine/core/FieldVisitor.h"

namespace engine {

class AssetRefBase : public ExtensionField {
 public:
  AssetRefBase() = default;
  explicit AssetRefBase(std::string path) : path_(std::move(path)) {}

  const std::string& Path() const { return path_; }
  void SetPath(std::string path) {
    path_ = std::move(path);
    Unbind();
  }
  // A length in seconds declared beside a clip's path: the silent stand-in of a missing file
  // lasts that long. Ignored by the other kinds.
  float DeclaredLength() const { return declaredLength_; }
  void SetDeclaredLength(float seconds) { declaredLength_ = seconds; }

  virtual std::type_index AssetType() const = 0;
  virtual bool Bound() const = 0;
  // The cache hands over the shared asset, which must be of AssetType().
  virtual void Bind(std::shared_ptr<void> asset) = 0;
  virtual void Unbind() = 0;

  // Visitors see the path and a clip's length as fields; a JSON reader's visit binds the field.
  void VisitFields(FieldVisitor& v) override;
  // Documents may name the asset by its path alone: "clip": "media/ui/enter.wav".
  const char* ShorthandKey() const override { return "path"; }

 private:
  std::string path_;
  float declaredLength_ = 0.0f;
};

template <class T>
class AssetRef final : public AssetRefBase {
 public:
  AssetRef() = default;
  explicit AssetRef(std::string path) : AssetRefBase(std::move(path)) {}
  // An asset made in code, without a path.
  AssetRef(std::shared_ptr<T> asset) : asset_(std::move(asset)) {}
  AssetRef(std::nullptr_t) {}

  T* Get() const { return asset_.get(); }
  T* operator->() const { return asset_.get(); }
  T& operator*() const { return *asset_; }
  explicit operator bool() const { return asset_ != nullptr; }
  const std::shared_ptr<T>& Shared() const { return asset_; }

  std::type_index AssetType() const override { return std::type_index(typeid(T)); }
  bool Bound() const override { return asset_ != nullptr; }
  void Bind(std::shared_ptr<void> asset) override { asset_ = std::static_pointer_cast<T>(std::move(asset)); }
  void Unbind() override { asset_.reset(); }

  friend bool operator==(const AssetRef& a, const AssetRef& b) { return a.asset_ == b.asset_; }
  friend bool operator==(const AssetRef& a, std::nullptr_t) { return a.asset_ == nullptr; }

 private:
  std::shared_ptr<T> asset_;
};

}  // namespace engine
