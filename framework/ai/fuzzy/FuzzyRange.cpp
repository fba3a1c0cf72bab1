/*
 * Builds a range and refuses a missing function at once, so Calc can call it unchecked.
 */
#include "framework/ai/fuzzy/FuzzyRange.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

namespace Daruvex::AI::Fuzzy {

FuzzyRange::FuzzyRange(int id, std::shared_ptr<const FuzzyFunc> func) : _id(id), _fuzzyFunc(std::move(func)) {
  // Tests the member, since the move has emptied `func`.
  if (_fuzzyFunc == nullptr) throw std::logic_error(fmt::format("FuzzyRange {0}: no membership function", id));
}

}  // namespace Daruvex::AI::Fuzzy
