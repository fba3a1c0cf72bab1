#pragma once
// Binds again every asset reference in an object's fields (records and lists included),
// reporting failures against the file the object came from.
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetCache.h"
#include "engine/core/FieldVisitor.h"

namespace engine {

class SceneObject;

class AssetRefResolver final : public FieldVisitor {
 public:
  AssetRefResolver(AssetCache& cache, std::string file, std::string rootPath = {});

  // Resolves the references among the fields of `object`; how many could not be bound.
  int Resolve(Reflected& object);
  // The same for every component of a tree (inactive ones too), paths starting with the
  // objects' names.
  int ResolveTree(SceneObject& root);

  void VisitRecord(const char* name, Reflected& record) override;
  void VisitExtension(const char* name, ExtensionField& field) override;
  void VisitList(const char* name, ListAccess& list) override;

 private:
  std::string PathOf(const char* name) const;

  AssetCache& cache_;
  std::string file_;
  std::vector<std::string> path_;
  int failures_ = 0;
};

}  // namespace engine
