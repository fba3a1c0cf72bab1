/*
 * Stores facts as bits and compares or changes them by index. Get and both forms of Set go through
 * Index, which checks the range before the vector is touched.
 */
#include "framework/ai/goap/WorldState.h"

#include <stdexcept>
#include <string>

namespace Daruvex::AI::GOAP {

// A negative length gives an empty state, on which every Get or Set throws.
WorldState::WorldState(int length) : _bits(static_cast<std::size_t>(length < 0 ? 0 : length), false) {}

std::size_t WorldState::Index(int bit) const {
  if (bit < 0 || bit >= Length()) {
    throw std::out_of_range("WorldState: bit " + std::to_string(bit) + " outside a state of " +
                            std::to_string(Length()) + " bits");
  }
  return static_cast<std::size_t>(bit);
}

bool WorldState::Get(int bit) const { return _bits[Index(bit)]; }

void WorldState::Set(int bit, bool val) { _bits[Index(bit)] = val; }

void WorldState::Set(const std::vector<WorldStateBitData>& props) {
  // A bad bit throws midway, and the entries before it stay written.
  for (const WorldStateBitData& p : props) Set(p.bit, p.val);
}

void WorldState::Clear() { _bits.assign(_bits.size(), false); }

bool WorldState::Include(const std::vector<WorldStateBitData>& props) const {
  for (const WorldStateBitData& p : props) {
    // Stops at the first mismatch, so a bad bit further on goes unnoticed.
    if (Get(p.bit) != p.val) return false;
  }
  return true;
}

void WorldState::CopyTo(WorldState& other) const {
  if (&other != this) other._bits = _bits;
}

}  // namespace Daruvex::AI::GOAP
