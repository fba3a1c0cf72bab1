/*
 * Turns parameter kinds and condition modes into their enumerator names, as string literals that
 * callers may keep and must not free.
 */
#include "engine/animation/AnimatorController.h"

namespace engine {

const char* ToString(AnimatorParameterKind kind) {
  switch (kind) {
    case AnimatorParameterKind::FLOAT: return "FLOAT";
    case AnimatorParameterKind::INT: return "INT";
    case AnimatorParameterKind::BOOL: return "BOOL";
    case AnimatorParameterKind::TRIGGER: return "TRIGGER";
  }
  // Reached by a value with no case above, such as an out-of-range integer cast to the enum, so
  // the result is never null.
  return "UNKNOWN";
}

const char* ToString(ConditionMode mode) {
  switch (mode) {
    case ConditionMode::IF: return "IF";
    case ConditionMode::IF_NOT: return "IF_NOT";
    case ConditionMode::GREATER: return "GREATER";
    case ConditionMode::LESS: return "LESS";
    case ConditionMode::EQUALS: return "EQUALS";
    case ConditionMode::NOT_EQUAL: return "NOT_EQUAL";
  }
  return "UNKNOWN";
}

}  // namespace engine
