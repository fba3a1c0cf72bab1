#pragma once
// An agent's memory of facts: a bit set of a length fixed at construction, bit i one fact.
// Bits outside the length are programming errors (std::out_of_range).
#include <cstddef>
#include <vector>

#include "framework/ai/goap/WorldStateBitData.h"

namespace Daruvex::AI::GOAP {

class WorldState {
 public:
  explicit WorldState(int length = 0);

  int Length() const { return static_cast<int>(_bits.size()); }
  bool Get(int bit) const;
  void Set(int bit, bool val);
  // Sets each listed bit, in list order.
  void Set(const std::vector<WorldStateBitData>& props);
  void Clear();
  // Every listed bit has its listed value (true for an empty list).
  bool Include(const std::vector<WorldStateBitData>& props) const;

  WorldState Clone() const { return *this; }
  // Replaces the bits (and the length) of `other`, which stays the same object.
  void CopyTo(WorldState& other) const;

  bool operator==(const WorldState& other) const = default;

 private:
  std::size_t Index(int bit) const;

  std::vector<bool> _bits;
};

}  // namespace Daruvex::AI::GOAP
