#pragma once
// Reads a track of a stock kind from a sequence document. A track with a "type" is one of these;
// without one it is a track of the game's clips (see SequenceAsset.h). Times are seconds of
// sequence time; enumerations are their numbers; vectors are {"x", "y", "z"}; "target" and other
// references are scene paths, resolved when the director starts playing.
//
//   {"type": "TransformTrack", "name": "Crate", "target": "Props/Crate",
//    "interpolation": 1,                         // 0 STEP, 1 LINEAR (default), 2 EASE_IN_OUT
//    "positionKeys": [{"time": 0, "value": {"x": -2, "y": 0, "z": 0}}, ...],   // local position
//    "rotationKeys": [{"time": 0, "value": {"x": 0, "y": 90, "z": 0}}, ...]}   // local Euler degrees
//
//   {"type": "ActivationTrack", "target": "Props/Lamp",
//    "postPlayback": 0,                          // 0 LEAVE_AS_IS (default), 1 ACTIVE, 2 INACTIVE, 3 REVERT
//    "spans": [{"start": 2, "duration": 3}, ...]}                              // active inside these
//
//   {"type": "AnimatorTrack", "target": "Henry",            // an object with an Animator
//    "events": [{"time": 1, "action": 0, "name": "Walk", "layer": 0},       // 0 Play(name, layer)
//               {"time": 2, "action": 1, "name": "Shoot"},                    // 1 SetTrigger(name)
//               {"time": 3, "action": 2, "name": "Speed", "value": 1.5}]}     // 2 float, 3 integer, 4 bool
//
//   {"type": "AudioTrack", "target": "Speaker",             // an object with an AudioSource
//    "sounds": [{"start": 3, "clip": "media/cutscene/Chime.wav", "volume": 1, "loop": false,
//                "duration": 0}]}                           // 0: the sound's own length
//
//   {"type": "CameraTrack", "target": "Main Camera",        // an object with a Camera
//    "shots": [{"start": 0, "duration": 4, "camera": "Cameras/Wide"},       // objects with a VirtualCamera
//              {"start": 3, "duration": 5, "camera": "Cameras/Close"}]}     // overlap 3..4: a blend
//
// Each track plays from the sequence's start to its end; what each does is in its own header
// (TransformTrack.h, ActivationTrack.h, AnimatorTrack.h, AudioTrack.h, CameraTrack.h). Keys,
// spans, events and shots may come in any order. Tracks are evaluated in document order.
#include <string>

#include "engine/content/JsonFields.h"
#include "engine/content/JsonRecordReader.h"
#include "engine/content/TypeRegistry.h"
#include "engine/sequence/SequenceAsset.h"

namespace engine {

// Fills `track` with one clip holding the track's asset (start 0; its duration is the track's
// End() until the sequence knows its own length). Every problem goes to `in` at its place under
// `path`; an entry that cannot play is left out, and a track of an unknown type gives false and
// leaves `track` as it was.
bool ReadBoundTrack(const Json& desc, const std::string& path, const TypeRegistry& types, JsonRecordReader& in,
                    SequenceTrack& track);

}  // namespace engine
