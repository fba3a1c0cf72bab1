/*
 * Spells a scene load mode as its enumerator, with "?" for other values.
 */
#include "engine/content/SceneLoadOperation.h"

namespace engine {

const char* ToString(SceneLoadMode mode) {
  switch (mode) {
    case SceneLoadMode::SINGLE: return "SINGLE";
    case SceneLoadMode::ADDITIVE: return "ADDITIVE";
  }
  return "?";
}

}  // namespace engine
