/*
 * Reads a document's fields into a BoneClip, corrects a negative length and an empty name, then
 * has Prepare index the bones and reports the entries that it could not use.
 */
#include "engine/animation/BoneClipReader.h"

#include "engine/content/JsonRecordReader.h"

namespace engine {

std::shared_ptr<BoneClip> ReadBoneClip(const Json& document, std::string_view file, std::string_view fallbackName) {
  JsonRecordReader in{std::string(file)};
  if (!document.is_object()) {
    in.Error("", std::string("a bone clip must be an object, got ") + JsonKindName(document));
    return nullptr;
  }
  auto clip = std::make_shared<BoneClip>();
  in.Report(ReadJson(document, *clip));
  if (clip->length < 0.0f) {
    in.Error("length", "a length cannot be negative; the last key's time is used");
    clip->length = 0.0f;
  }
  if (clip->name.empty()) clip->name = std::string(fallbackName);

  for (int i : clip->Prepare()) {
    const std::string& bone = clip->Bones()[i].bone;
    // Prepare returns bare indices, so the name is looked up again to pick the message: a name
    // that is known can only have been rejected as a repeat.
    in.Error(JsonRecordReader::At(JsonRecordReader::At("bones", static_cast<std::size_t>(i)), "bone"),
             HumanBoneFromName(bone) ? "bone '" + bone + "' is listed twice; the first is used"
                                     : "unknown bone '" + bone + "'; it is left out");
  }
  return clip;
}

}  // namespace engine
