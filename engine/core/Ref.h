#pragma once
// Weak, generational handles to scene objects and components.
#include "engine/core/Object.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>

namespace engine {

// Untyped part of a handle: an index into the object table plus the generation it was taken at.
// Zero is null. As cheap to copy and compare as an integer; never dangles.
class RefBase {
 public:
  RefBase() = default;
  explicit RefBase(const Object* o) {
    if (o != nullptr) {
      index_ = o->HandleIndex();
      generation_ = o->HandleGeneration();
    }
  }

  Object* GetObject() const { return ObjectTable::Resolve(index_, generation_); }
  // The host engine's null test: false for an empty handle and for a destroyed target.
  explicit operator bool() const { return GetObject() != nullptr; }
  bool IsEmpty() const { return index_ == 0; }
  void Reset() { index_ = generation_ = 0; }
  void SetObject(const Object* o) { *this = RefBase(o); }

  uint32_t Index() const { return index_; }
  uint32_t Generation() const { return generation_; }
  std::size_t Hash() const { return (static_cast<std::size_t>(index_) << 32) ^ generation_; }

  // Identity: two handles are equal when they were taken from the same object.
  friend bool operator==(const RefBase& a, const RefBase& b) {
    return a.index_ == b.index_ && a.generation_ == b.generation_;
  }

 protected:
  uint32_t index_ = 0;
  uint32_t generation_ = 0;
};

template <class T>
class Ref : public RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : RefBase(p) {}
  Ref(T& r) : RefBase(&r) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : RefBase(other) {}

  T* Get() const { return static_cast<T*>(GetObject()); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }

  friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
  friend bool operator==(const Ref& a, const T* p) { return a.Get() == p && (p != nullptr || a.GetObject() == nullptr); }
};

// Checked down-cast of a handle: empty when the target is not a U.
template <class U, class V>
Ref<U> RefCast(const Ref<V>& r) {
  return Ref<U>(dynamic_cast<U*>(r.Get()));
}

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
  std::size_t operator()(const engine::Ref<T>& r) const noexcept { return r.Hash(); }
};
template <>
struct std::hash<engine::RefBase> {
  std::size_t operator()(const engine::RefBase& r) const noexcept { return r.Hash(); }
};
