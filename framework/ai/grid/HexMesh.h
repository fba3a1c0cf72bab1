#pragma once
// Marks the object that shows a hex map's mesh; it has no behaviour of its own yet.
#include "engine/core/Component.h"

class HexMesh : public engine::CopyableComponent<HexMesh> {};
