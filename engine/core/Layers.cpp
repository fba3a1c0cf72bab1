/*
 * Keeps two process-wide tables of 32 entries, layer names and collision rows, each built on first
 * use. The collision rows are kept symmetric by SetCollisionMask, so one row tells everything
 * about its layer.
 */
#include "engine/core/Layers.h"

#include <array>

namespace engine {
namespace {

std::array<std::string, Layers::kCount>& Names() {
  static std::array<std::string, Layers::kCount> names = [] {
    std::array<std::string, Layers::kCount> n;
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    return n;
  }();
  return names;
}

// Layers 0 to 7 are reserved, including 3, 6 and 7, which have no name.
bool IsStandard(int layer) { return layer <= 7; }

std::array<uint32_t, Layers::kCount>& Collisions() {
  static std::array<uint32_t, Layers::kCount> rows = [] {
    std::array<uint32_t, Layers::kCount> r;
    // All bits set: every pair collides at first.
    r.fill(~0u);
    return r;
  }();
  return rows;
}

}  // namespace

const std::string& Layers::NameOf(int layer) {
  static const std::string empty;
  if (layer < 0 || layer >= kCount) return empty;
  return Names()[layer];
}

int Layers::IndexOf(std::string_view name) {
  // Unnamed layers hold empty strings, so without this test an empty name would match layer 3.
  // When two layers share a name, the lowest index wins.
  if (name.empty()) return -1;
  const auto& n = Names();
  for (int i = 0; i < kCount; ++i) {
    if (n[i] == name) return i;
  }
  return -1;
}

bool Layers::SetName(int layer, std::string_view name) {
  if (layer < 0 || layer >= kCount || IsStandard(layer)) return false;
  Names()[layer] = std::string(name);
  return true;
}

uint32_t Layers::CollisionMask(int layer) {
  return layer >= 0 && layer < kCount ? Collisions()[layer] : 0u;
}

void Layers::SetCollisionMask(int layer, uint32_t mask) {
  if (layer < 0 || layer >= kCount) return;
  auto& rows = Collisions();
  rows[layer] = mask;
  // Mirrors the row into bit `layer` of every other row. With layer 8 and mask 0x200, row 9 gains
  // bit 8 and all other rows lose it, row 8 included, as its own bit is clear in the mask.
  for (int b = 0; b < kCount; ++b) {
    const uint32_t bit = 1u << layer;
    rows[b] = ((mask >> b) & 1u) != 0 ? rows[b] | bit : rows[b] & ~bit;
  }
}

uint32_t Layers::GetMask(std::initializer_list<std::string_view> names) {
  uint32_t mask = 0;
  for (std::string_view name : names) {
    const int i = IndexOf(name);
    if (i >= 0) mask |= 1u << i;
  }
  return mask;
}

}  // namespace engine
