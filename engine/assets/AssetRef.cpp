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
  auto* reader = dynamic_cast<JsonFieldReader*>(&v);
  if (reader == nullptr) {
    v.Visit("path", path_);
    v.Visit("length", declaredLength_);
    return;
  }
  // Only a read that delivers a path binds: a document's second pass over its references reads
  // no values and must not load (or report) the asset again.
  static const std::string kUnread("\x01unread");
  std::string read = kUnread;
  reader->Visit("path", read);
  reader->Visit("length", declaredLength_);
  if (read == kUnread) return;
  path_ = std::move(read);
  // A document named this asset: bind it now, before any hook of the reading object runs.
  Unbind();
  if (AssetCache* cache = AssetCache::Current()) {
    const std::string field = (reader->*(&ReaderPath::PathOf))("");
    cache->Resolve(*this, cache->ReferringFile(), field);
  }
}

}  // namespace engine
