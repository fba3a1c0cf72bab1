/*
 * Exposes the modifier's two fields to a visitor by name.
 */
#include "engine/navigation/NavigationModifier.h"

namespace engine {

void NavigationModifier::VisitFields(FieldVisitor& v) {
  v.Visit("area", area);
  v.Visit("ignoreFromBuild", ignoreFromBuild);
}

}  // namespace engine
