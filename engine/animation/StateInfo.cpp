/*
 * Matches by hash alone, so different texts with equal hashes both match.
 */
#include "engine/animation/StateInfo.h"

#include "engine/animation/AnimatorHash.h"

namespace engine {

bool StateInfo::IsName(std::string_view name) const {
  const int h = AnimatorHash(name);
  // With both hashes zero there is no state, so even a name hashing to 0 must not match.
  return (h == nameHash || h == fullPathHash) && (nameHash != 0 || fullPathHash != 0);
}

bool StateInfo::IsTag(std::string_view tag) const { return tagHash != 0 && AnimatorHash(tag) == tagHash; }

}  // namespace engine
