#pragma once
// Identity of everything a handle can point at: scene objects and components.
#include <cstdint>

namespace engine {

// Base of scene objects and components. Each instance owns one slot of the object table; the
// slot's generation moves on when the object is destroyed, so every handle to it reads as null.
class Object {
 public:
  Object();
  // A copy is a new object with an identity of its own.
  Object(const Object& other);
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  int GetInstanceID() const { return instanceId_; }
  uint32_t HandleIndex() const { return index_; }
  uint32_t HandleGeneration() const { return generation_; }
  // False once the object has been destroyed (even while its memory waits for the frame's end).
  bool IsAlive() const;

 protected:
  // From now on every handle to this object reads as null.
  void ReleaseHandle();

 private:
  uint32_t index_ = 0;
  uint32_t generation_ = 0;
  int instanceId_ = 0;
};

// The table of live objects that handles index into. Process-wide so that a handle kept past the
// life of one world (a static manager instance, say) still reads null rather than a new object.
class ObjectTable {
 public:
  static Object* Resolve(uint32_t index, uint32_t generation);
  static int LiveCount();

 private:
  friend class Object;
  struct Slot {
    Object* object;
    uint32_t generation;
  };
  static void Acquire(Object* object, uint32_t& index, uint32_t& generation);
  static void Release(uint32_t index);
};

}  // namespace engine
