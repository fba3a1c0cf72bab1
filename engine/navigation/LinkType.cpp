/*
 * Gives the enumerator's name for a link type, or "UNKNOWN" for any other value.
 */
#include "engine/navigation/LinkType.h"

namespace engine {

const char* ToString(LinkType type) {
  switch (type) {
    case LinkType::MANUAL: return "MANUAL";
    case LinkType::DROP_DOWN: return "DROP_DOWN";
    case LinkType::JUMP_ACROSS: return "JUMP_ACROSS";
  }
  return "UNKNOWN";
}

}  // namespace engine
