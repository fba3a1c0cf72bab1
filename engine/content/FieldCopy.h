#pragma once
// Copies every visited field of one object onto another of the same type, references included
// (they keep pointing at the same targets; a clone then redirects those inside its tree).
#include "engine/core/FieldVisitor.h"

namespace engine {

void CopyFields(const Reflected& from, Reflected& to);

}  // namespace engine
