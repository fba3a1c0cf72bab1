#pragma once
// Shared pieces of the game-flow tests: a scratch directory and small record makers.
#include <filesystem>
#include <memory>
#include <string>

#include "tests/ScratchDirectory.h"

class TempDir : public testing_support::ScratchDirectory {
 public:
  TempDir() : ScratchDirectory("vorlat-flow-") {}
  const std::filesystem::path& Root() const { return Path(); }
};

template <class T, class Key>
std::shared_ptr<T> Entry(Key T::*key, Key value) {
  auto e = std::make_shared<T>();
  (*e).*key = value;
  return e;
}
