#pragma once
// Counts heap allocations of the whole program, so a benchmark can show a path allocates nothing.
#include <cstdint>

namespace bench {
uint64_t AllocationCount();
}  // namespace bench
