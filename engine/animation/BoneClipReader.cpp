#include "engine/animation/BoneClipReader.h"

#include "engine/content/ContentError.h"

namespace engine {

std::shared_ptr<BoneClip> ReadBoneClip(const Json& document, std::string_view file, std::string_view fallbackName) {
  if (!document.is_object()) {
    ReportContentError(file, "", std::string("a bone clip must be an object, got ") + JsonKindName(document));
    return nullptr;
  }
  auto clip = std::make_shared<BoneClip>();
  const JsonReadResult r = ReadJson(document, *clip);
  for (const JsonFieldIssue& issue : r.errors) ReportContentError(file, issue.path, issue.message);
  for (const std::string& key : r.unknownKeys) ReportContentError(file, key, "unknown field");
  if (clip->length < 0.0f) {
    ReportContentError(file, "length", "a length cannot be negative; the last key's time is used");
    clip->length = 0.0f;
  }
  if (clip->name.empty()) clip->name = std::string(fallbackName);

  const std::vector<int> unusable = clip->Prepare();
  for (int i : unusable) {
    const std::string& bone = clip->Bones()[i].bone;
    const std::string path = "bones[" + std::to_string(i) + "].bone";
    ReportContentError(file, path,
                       HumanBoneFromName(bone) ? "bone '" + bone + "' is listed twice; the first is used"
                                               : "unknown bone '" + bone + "'; it is left out");
  }
  return clip;
}

}  // namespace engine
