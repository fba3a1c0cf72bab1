#pragma once
// A sequence document: its length, what happens at its end, and tracks of clips.
//
//   {"duration": 12.5, "wrapMode": "NONE",
//    "tracks": [{"name": "Cut", "clips": [{"type": "ClipAssetOpen1", "name": "Open1",
//                                           "start": 0, "duration": 12.5, "fields": {...}}]}]}
//
// "wrapMode" is "HOLD", "LOOP" or "NONE" (default NONE: play once, then stop). Without
// "duration" the sequence lasts until its last clip, key or span ends. Clip fields are the
// registered clip asset's fields; exposed references in them are scene paths. A track with a
// "type" is a stock track bound to one object (moving it, switching it, driving its animator,
// audio source or camera) in place of clips: SequenceTrackReader.h gives their form.
#include <memory>
#include <string>
#include <vector>

#include "engine/content/JsonFields.h"
#include "engine/content/TypeRegistry.h"
#include "engine/sequence/ClipAsset.h"

namespace engine {

// What the director does when the playhead reaches the end.
enum class SequenceWrapMode : int {
  HOLD = 0,  // stays on the last frame, still playing
  LOOP = 1,  // starts over
  NONE = 2,  // evaluates the last frame, then stops
};
const char* ToString(SequenceWrapMode mode);

struct SequenceClip {
  std::string type;  // registered clip asset type
  std::string name;  // for messages; the type when the document gives none
  double start = 0.0;
  double duration = 0.0;
  std::unique_ptr<ClipAsset> asset;

  double End() const { return start + duration; }
};

struct SequenceTrack {
  std::string name;
  std::string type;  // a stock track's registered type; empty for a track of clips
  // A stock track holds one clip: its asset, spanning the whole sequence.
  std::vector<SequenceClip> clips;
};

class SequenceAsset {
 public:
  std::string name;
  double duration = 0.0;
  SequenceWrapMode wrapMode = SequenceWrapMode::NONE;
  std::vector<SequenceTrack> tracks;

  int ClipCount() const;

  // Reads a parsed document; every problem is logged naming `file` and the place inside it. A
  // broken clip is left out; a document that is not an object gives null.
  static std::shared_ptr<SequenceAsset> FromJson(const Json& document, const std::string& file, std::string name,
                                                 const TypeRegistry& types = TypeRegistry::Global());
};

}  // namespace engine
