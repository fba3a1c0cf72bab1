#pragma once
// Marks the object that edits a hex map; it has no behaviour of its own yet.
#include "engine/core/Component.h"

class HexMapEditor : public engine::CopyableComponent<HexMapEditor> {};
