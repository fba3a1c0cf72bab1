#pragma once
// A first-in first-out ring of values that grows by doubling and never shrinks, so steady
// push/pop traffic allocates nothing (a std::deque would allocate and free blocks as it moves).
#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Daruvex::Collection {

template <class T>
class FifoQueue {
 public:
  int Count() const { return static_cast<int>(count_); }
  bool Empty() const { return count_ == 0; }
  void Reserve(std::size_t n) {
    if (n > items_.size()) Regrow(n);
  }

  void Push(T value) {
    if (count_ == items_.size()) Regrow(items_.empty() ? 8 : items_.size() * 2);
    items_[(head_ + count_) % items_.size()] = std::move(value);
    ++count_;
  }
  // The oldest value; the queue must not be empty.
  T Pop() {
    if (count_ == 0) throw std::logic_error("FifoQueue::Pop on an empty queue");
    T value = std::move(items_[head_]);
    items_[head_] = T{};
    head_ = (head_ + 1) % items_.size();
    --count_;
    return value;
  }
  // i-th value from the oldest.
  const T& At(std::size_t i) const { return items_[(head_ + i) % items_.size()]; }
  void Clear() {
    while (count_ > 0) Pop();
    head_ = 0;
  }

 private:
  void Regrow(std::size_t capacity) {
    std::vector<T> grown(capacity);
    for (std::size_t i = 0; i < count_; ++i) grown[i] = std::move(items_[(head_ + i) % items_.size()]);
    items_ = std::move(grown);
    head_ = 0;
  }

  std::vector<T> items_;
  std::size_t head_ = 0;
  std::size_t count_ = 0;
};

}  // namespace Daruvex::Collection
