#include "engine/content/FieldCopy.h"

#include "engine/content/JsonFields.h"

namespace engine {

namespace {

// References travel as their raw handle so the copy points at the very same target.
class HandleCodec final : public JsonRefCodec {
 public:
  Json Write(const RefBase& ref, const RefTarget&) override {
    if (ref.IsEmpty()) return nullptr;
    return Json::array({ref.Index(), ref.Generation()});
  }
  std::optional<std::string> Read(const Json& value, RefBase& ref, const RefTarget&, const std::string&) override {
    if (value.is_array() && value.size() == 2) {
      ref.SetObject(ObjectTable::Resolve(value[0].get<uint32_t>(), value[1].get<uint32_t>()));
    } else {
      ref.Reset();
    }
    return std::nullopt;
  }
};

}  // namespace

void CopyFields(const Reflected& from, Reflected& to) {
  HandleCodec codec;
  // The writer only reads the fields, though the walk is declared on non-const objects.
  const Json values = WriteJson(const_cast<Reflected&>(from), &codec);
  ReadJson(values, to, &codec);
}

}  // namespace engine
