/*
 * Reads a stock track by creating its registered asset, filling it from the track's own JSON
 * object and wrapping it in a single clip, so that the director can play it like any other.
 */
#include "engine/sequence/SequenceTrackReader.h"

#include <vector>

#include "engine/sequence/BoundTrack.h"

namespace engine {

bool ReadBoundTrack(const Json& desc, const std::string& path, const TypeRegistry& types, JsonRecordReader& in,
                    SequenceTrack& track) {
  using In = JsonRecordReader;
  const Json* type = In::Member(desc, "type");
  if (type == nullptr || !type->is_string()) {
    in.Error(In::At(path, "type"), "expected the name of a track type");
    return false;
  }
  SequenceClip clip;
  clip.type = type->get<std::string>();
  std::unique_ptr<BoundTrack> asset = types.CreateAs<BoundTrack>(clip.type);
  if (!asset) {
    in.Error(In::At(path, "type"), "'" + clip.type + "' is not a registered track type");
    return false;
  }
  // The track's own fields sit beside "type" and "name", which the track reads itself.
  JsonFieldReader reader;
  JsonReadResult read = reader.Read(desc, *asset, path);
  std::erase_if(read.unknownKeys,
                [&](const std::string& key) { return key == In::At(path, "type") || key == In::At(path, "name"); });
  in.Report(read);
  asset->Settle([&](std::string_view at, std::string_view problem) { in.Error(In::At(path, at), problem); });
  clip.name = track.name.empty() ? clip.type : track.name;
  // End() is asked after Settle has gone over the asset, and before the move below leaves `asset`
  // null.
  clip.duration = asset->End();
  clip.asset = std::move(asset);
  // Set only on success; FromJson tells stock tracks from tracks of clips by this being non-empty.
  track.type = clip.type;
  track.clips.push_back(std::move(clip));
  return true;
}

}  // namespace engine
