/*
 * Maps a collider kind to its enumerator's spelling, as a string literal that callers must not
 * free.
 */
#include "engine/physics/ColliderKind.h"

namespace engine {

const char* ToString(ColliderKind kind) {
  switch (kind) {
    case ColliderKind::BOX: return "BOX";
    case ColliderKind::SPHERE: return "SPHERE";
    case ColliderKind::CAPSULE: return "CAPSULE";
    case ColliderKind::MESH: return "MESH";
    case ColliderKind::TERRAIN: return "TERRAIN";
    case ColliderKind::WHEEL: return "WHEEL";
    case ColliderKind::CHARACTER_CONTROLLER: return "CHARACTER_CONTROLLER";
  }
  // Reached only by a value cast from an int outside 0 to 6.
  return "UNKNOWN";
}

}  // namespace engine
