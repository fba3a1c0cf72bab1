#pragma once
// Where each element of a binary heap sits in the heap array: an open-addressing table (linear
// probing, backward-shift removal) that keeps its buckets when cleared, so a heap that is filled
// and emptied again and again allocates nothing once it has reached its largest size (a
// std::unordered_map allocates a node per insertion).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Daruvex::Collection {

template <class T, class Hash = std::hash<T>>
class HeapPositions {
 public:
  int Count() const { return count_; }

  // The position of `key`, or -1 when it is absent.
  int Find(const T& key) const {
    if (count_ == 0) return -1;
    for (std::size_t i = Home(key);; i = Next(i)) {
      const Slot& slot = slots_[i];
      if (slot.position < 0) return -1;
      if (slot.key == key) return slot.position;
    }
  }

  // Inserts `key` or moves it to `position`.
  void Set(const T& key, int position) {
    if ((count_ + 1) * 2 > static_cast<int>(slots_.size())) Grow();
    for (std::size_t i = Home(key);; i = Next(i)) {
      Slot& slot = slots_[i];
      if (slot.position < 0) {
        slot.key = key;
        slot.position = position;
        ++count_;
        return;
      }
      if (slot.key == key) {
        slot.position = position;
        return;
      }
    }
  }

  // False when `key` is absent.
  bool Erase(const T& key) {
    if (count_ == 0) return false;
    std::size_t hole = Home(key);
    while (!(slots_[hole].key == key)) {
      if (slots_[hole].position < 0) return false;
      hole = Next(hole);
    }
    if (slots_[hole].position < 0) return false;
    // Shift later members of the probe run back, so no lookup stops early at the hole.
    for (std::size_t i = Next(hole);; i = Next(i)) {
      Slot& slot = slots_[i];
      if (slot.position < 0) break;
      const std::size_t home = Home(slot.key);
      // `slot` may fill the hole when its home lies cyclically outside (hole, i].
      const bool homeInRun = hole <= i ? (hole < home && home <= i) : (hole < home || home <= i);
      if (!homeInRun) {
        slots_[hole] = std::move(slot);
        hole = i;
      }
    }
    slots_[hole] = Slot{};
    --count_;
    return true;
  }

  // Forgets every key; the buckets stay.
  void Clear() {
    if (count_ == 0) return;
    for (Slot& slot : slots_) slot = Slot{};
    count_ = 0;
  }

 private:
  struct Slot {
    T key{};
    int position = -1;  // -1: empty
  };

  // Fibonacci hashing spreads keys whose hash has few varied low bits (pointers, small ints).
  std::size_t Home(const T& key) const {
    const std::uint64_t h = static_cast<std::uint64_t>(Hash{}(key)) * 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>(h >> shift_);
  }
  std::size_t Next(std::size_t i) const { return (i + 1) & (slots_.size() - 1); }

  void Grow() {
    std::vector<Slot> old = std::move(slots_);
    const std::size_t size = old.empty() ? 16 : old.size() * 2;
    slots_.assign(size, Slot{});
    shift_ = 64;
    for (std::size_t s = size; s > 1; s >>= 1) --shift_;
    count_ = 0;
    for (Slot& slot : old) {
      if (slot.position >= 0) Set(slot.key, slot.position);
    }
  }

  std::vector<Slot> slots_;  // a power of two in size, at most half full
  int shift_ = 64;
  int count_ = 0;
};

}  // namespace Daruvex::Collection
