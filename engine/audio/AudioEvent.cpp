/*
 * Gives audio event kinds their names as text.
 */
#include "engine/audio/AudioEvent.h"

namespace engine {

const char* ToString(AudioEventKind kind) {
  switch (kind) {
    case AudioEventKind::PLAY: return "PLAY";
    case AudioEventKind::ONE_SHOT: return "ONE_SHOT";
    case AudioEventKind::STOP: return "STOP";
    case AudioEventKind::PAUSE: return "PAUSE";
    case AudioEventKind::RESUME: return "RESUME";
    case AudioEventKind::END: return "END";
  }
  // Reached only by a value outside the enumerators, such as one cast from an int.
  return "UNKNOWN";
}

}  // namespace engine
