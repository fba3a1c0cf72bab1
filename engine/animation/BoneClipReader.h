#pragma once
// Reads bone clip documents (the form is in BoneClip.h) through the content field reader. Every
// problem is logged as "ERROR <file>: <path>: <problem>"; a value that does not fit keeps its
// default, an entry of an unknown or repeated bone is left out, and the rest is read.
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/BoneClip.h"
#include "engine/content/JsonFields.h"

namespace engine {

// The clip, prepared for sampling; a clip without a name takes `fallbackName`. Null when the
// document is not an object.
std::shared_ptr<BoneClip> ReadBoneClip(const Json& document, std::string_view file, std::string_view fallbackName);

}  // namespace engine
