#include "engine/sequence/SequenceAsset.h"

#include <algorithm>

#include "engine/content/ContentError.h"

namespace engine {

const char* ToString(SequenceWrapMode mode) {
  switch (mode) {
    case SequenceWrapMode::HOLD: return "HOLD";
    case SequenceWrapMode::LOOP: return "LOOP";
    case SequenceWrapMode::NONE: return "NONE";
  }
  return "?";
}

int SequenceAsset::ClipCount() const {
  int n = 0;
  for (const SequenceTrack& t : tracks) n += static_cast<int>(t.clips.size());
  return n;
}

namespace {

bool ReadNumber(const Json& object, const char* key, double& out, const std::string& file, const std::string& path) {
  auto it = object.find(key);
  if (it == object.end()) return true;
  if (!it->is_number()) {
    ReportContentError(file, path.empty() ? std::string(key) : path + "." + key, std::string("expected a number, got ") + JsonKindName(*it));
    return false;
  }
  out = it->get<double>();
  return true;
}

bool ReadClip(const Json& desc, const std::string& file, const std::string& path, const TypeRegistry& types,
              SequenceClip& clip) {
  if (!desc.is_object()) {
    ReportContentError(file, path, std::string("a clip is an object, got ") + JsonKindName(desc));
    return false;
  }
  auto type = desc.find("type");
  if (type == desc.end() || !type->is_string()) {
    ReportContentError(file, path, "a clip needs a \"type\" string");
    return false;
  }
  clip.type = type->get<std::string>();
  clip.asset = types.CreateAs<ClipAsset>(clip.type);
  if (!clip.asset) {
    ReportContentError(file, path + ".type", "'" + clip.type + "' is not a registered clip type");
    return false;
  }
  clip.name = clip.type;
  if (auto n = desc.find("name"); n != desc.end() && n->is_string()) clip.name = n->get<std::string>();
  if (!ReadNumber(desc, "start", clip.start, file, path) || !ReadNumber(desc, "duration", clip.duration, file, path)) {
    return false;
  }
  if (clip.start < 0.0 || clip.duration < 0.0) {
    ReportContentError(file, path, "a clip's start and duration cannot be negative");
    return false;
  }
  if (auto f = desc.find("fields"); f != desc.end()) {
    if (!f->is_object()) {
      ReportContentError(file, path + ".fields", std::string("expected an object, got ") + JsonKindName(*f));
    } else {
      // Fields that do not fit keep their defaults; the clip still plays.
      const JsonReadResult r = ReadJson(*f, *clip.asset);
      for (const JsonFieldIssue& issue : r.errors) ReportContentError(file, path + ".fields." + issue.path, issue.message);
    }
  }
  return true;
}

}  // namespace

std::shared_ptr<SequenceAsset> SequenceAsset::FromJson(const Json& document, const std::string& file, std::string name,
                                                       const TypeRegistry& types) {
  if (!document.is_object()) {
    ReportContentError(file, "", std::string("a sequence is an object, got ") + JsonKindName(document));
    return nullptr;
  }
  auto sequence = std::make_shared<SequenceAsset>();
  sequence->name = std::move(name);

  if (auto w = document.find("wrapMode"); w != document.end()) {
    const std::string text = w->is_string() ? w->get<std::string>() : std::string();
    if (text == "HOLD") {
      sequence->wrapMode = SequenceWrapMode::HOLD;
    } else if (text == "LOOP") {
      sequence->wrapMode = SequenceWrapMode::LOOP;
    } else if (text == "NONE") {
      sequence->wrapMode = SequenceWrapMode::NONE;
    } else {
      ReportContentError(file, "wrapMode", "expected \"HOLD\", \"LOOP\" or \"NONE\"; playing once");
    }
  }

  double lastEnd = 0.0;
  if (auto tracks = document.find("tracks"); tracks != document.end()) {
    if (!tracks->is_array()) {
      ReportContentError(file, "tracks", std::string("expected an array, got ") + JsonKindName(*tracks));
    } else {
      for (std::size_t ti = 0; ti < tracks->size(); ++ti) {
        const Json& t = (*tracks)[ti];
        const std::string tpath = "tracks[" + std::to_string(ti) + "]";
        if (!t.is_object()) {
          ReportContentError(file, tpath, std::string("a track is an object, got ") + JsonKindName(t));
          continue;
        }
        SequenceTrack track;
        if (auto n = t.find("name"); n != t.end() && n->is_string()) track.name = n->get<std::string>();
        if (auto clips = t.find("clips"); clips != t.end()) {
          if (!clips->is_array()) {
            ReportContentError(file, tpath + ".clips", std::string("expected an array, got ") + JsonKindName(*clips));
          } else {
            for (std::size_t ci = 0; ci < clips->size(); ++ci) {
              SequenceClip clip;
              if (!ReadClip((*clips)[ci], file, tpath + ".clips[" + std::to_string(ci) + "]", types, clip)) continue;
              lastEnd = std::max(lastEnd, clip.End());
              track.clips.push_back(std::move(clip));
            }
          }
        }
        sequence->tracks.push_back(std::move(track));
      }
    }
  }

  sequence->duration = lastEnd;
  double duration = -1.0;
  if (ReadNumber(document, "duration", duration, file, "") && document.contains("duration")) {
    if (duration < 0.0) {
      ReportContentError(file, "duration", "cannot be negative; the sequence lasts until its last clip ends");
    } else {
      sequence->duration = duration;
    }
  }
  return sequence;
}

}  // namespace engine
