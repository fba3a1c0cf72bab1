#include "engine/assets/AssetRef.h"

#include "engine/assets/AssetCache.h"
#include "engine/content/JsonFields.h"

namespace engine {
namespace {
// The reader keeps the path of the field it is in to itself; this names it for our messages.
struct ReaderPath : JsonFieldReader {
  using JsonFieldReader::PathOf;
};
}  // namespace

void AssetRefBase::VisitFields(FieldVisitor& v) {
  v.Visit("path", path_);
  v.Visit("length", declaredLength_);
  auto* reader = dynamic_cast<JsonFieldReader*>(&v);
  if (reader == nullptr) return;
  // A document named this asset: bind it now, before any hook of the reading object runs.
  Unbind();
  if (AssetCache* cache = AssetCache::Current()) {
    const std::string field = (reader->*(&ReaderPath::PathOf))("");
    cache->Resolve(*this, cache->ReferringFile(), field);
  }
}

}  // namespace engine
