/*
 * Turns a parsed JSON document into a SequenceAsset, keeping what it can: a bad clip or track is
 * logged and skipped, and only a document that is not an object is refused outright. FromJson
 * hands each track to ReadTrack, which sends a track with a "type" to ReadBoundTrack and reads the
 * clips of the others through ReadClip. The length is settled after all tracks are read, because
 * it may depend on the latest clip end, and the stock tracks then take it over.
 */
#include "engine/sequence/SequenceAsset.h"

#include <algorithm>

#include "engine/content/JsonRecordReader.h"
#include "engine/sequence/SequenceTrackReader.h"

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

using In = JsonRecordReader;

constexpr std::pair<const char*, SequenceWrapMode> kWrapModes[] = {
    {"HOLD", SequenceWrapMode::HOLD},
    {"LOOP", SequenceWrapMode::LOOP},
    {"NONE", SequenceWrapMode::NONE},
};

// Gives false when the clip cannot be created or placed, and ReadTrack then drops it with whatever
// was already stored in it. The asset has to exist before "fields" is read, since the reader
// writes straight into that object.
bool ReadClip(const Json& desc, const std::string& path, const TypeRegistry& types, In& in, SequenceClip& clip) {
  if (!in.ExpectObject(desc, path)) return false;
  const Json* type = In::Member(desc, "type");
  if (type == nullptr || !type->is_string()) {
    in.Error(path, "a clip needs a \"type\" string");
    return false;
  }
  clip.type = type->get<std::string>();
  clip.asset = types.CreateAs<ClipAsset>(clip.type);
  if (!clip.asset) {
    in.Error(In::At(path, "type"), "'" + clip.type + "' is not a registered clip type");
    return false;
  }
  clip.name = clip.type;
  in.Get(desc, "name", path, clip.name);
  if (!in.Get(desc, "start", path, clip.start) || !in.Get(desc, "duration", path, clip.duration)) return false;
  if (clip.start < 0.0 || clip.duration < 0.0) {
    in.Error(path, "a clip's start and duration cannot be negative");
    return false;
  }
  // Fields that do not fit keep their defaults; the clip still plays.
  if (const Json* f = In::Member(desc, "fields"); f != nullptr && in.ExpectObject(*f, In::At(path, "fields"))) {
    JsonFieldReader reader;
    const JsonReadResult r = reader.Read(*f, *clip.asset, In::At(path, "fields"));
    for (const JsonFieldIssue& issue : r.errors) in.Error(issue.path, issue.message);
  }
  return true;
}

// False for a stock track that cannot be read; a track of clips is kept, empty or not.
bool ReadTrack(const Json& desc, const std::string& path, const TypeRegistry& types, In& in, SequenceTrack& track) {
  in.Get(desc, "name", path, track.name);
  // The name has to be read before this call, as ReadBoundTrack names its clip after the track.
  if (In::Member(desc, "type") != nullptr) return ReadBoundTrack(desc, path, types, in, track);
  const Json* clips = in.List(desc, "clips", path);
  if (clips == nullptr) return true;
  for (std::size_t i = 0; i < clips->size(); ++i) {
    SequenceClip clip;
    if (!ReadClip((*clips)[i], In::At(In::At(path, "clips"), i), types, in, clip)) continue;
    track.clips.push_back(std::move(clip));
  }
  return true;
}

}  // namespace

std::shared_ptr<SequenceAsset> SequenceAsset::FromJson(const Json& document, const std::string& file, std::string name,
                                                       const TypeRegistry& types) {
  In in(file);
  if (!document.is_object()) {
    in.Error("", "a sequence is an object, got " + std::string(JsonKindName(document)));
    return nullptr;
  }
  auto sequence = std::make_shared<SequenceAsset>();
  sequence->name = std::move(name);

  if (const Json* w = In::Member(document, "wrapMode")) {
    const std::optional<SequenceWrapMode> mode = w->is_string() ? EnumByName(w->get<std::string>(), kWrapModes)
                                                                : std::nullopt;
    if (mode) {
      sequence->wrapMode = *mode;
    } else {
      in.Error("wrapMode", "expected \"HOLD\", \"LOOP\" or \"NONE\"; playing once");
    }
  }

  if (const Json* tracks = in.List(document, "tracks", "")) {
    for (std::size_t i = 0; i < tracks->size(); ++i) {
      const std::string path = In::At("tracks", i);
      if (!in.ExpectObject((*tracks)[i], path)) continue;
      SequenceTrack track;
      if (ReadTrack((*tracks)[i], path, types, in, track)) sequence->tracks.push_back(std::move(track));
    }
  }

  // Stock tracks count here with their own End(), which ReadBoundTrack stored as the clip's
  // duration. Clips at 0 to 4 and 3 to 8 give a length of 8. A "duration" in the document wins
  // even when shorter: with 6, the second clip is cut off at 6.
  double lastEnd = 0.0;
  for (const SequenceTrack& t : sequence->tracks) {
    for (const SequenceClip& c : t.clips) lastEnd = std::max(lastEnd, c.End());
  }
  sequence->duration = lastEnd;
  double duration = -1.0;
  // The presence check keeps the -1 placeholder from being taken for a negative length written in
  // the document.
  if (in.Get(document, "duration", "", duration) && In::Member(document, "duration") != nullptr) {
    if (duration < 0.0) {
      in.Error("duration", "cannot be negative; the sequence lasts until its last clip ends");
    } else {
      sequence->duration = duration;
    }
  }
  // Stock tracks hear every frame of the sequence, before their first key and after their last.
  for (SequenceTrack& track : sequence->tracks) {
    // front() relies on ReadBoundTrack adding a clip whenever it returns true. This has to follow
    // the choice of length above, as it overwrites durations that lastEnd was taken from.
    if (!track.type.empty()) track.clips.front().duration = sequence->duration;
  }
  return sequence;
}

}  // namespace engine
