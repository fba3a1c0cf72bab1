/*
 * Gives every object a slot index and a generation, which together form a handle that stops
 * resolving once the object is released. The constructor acquires the slot and ReleaseHandle gives
 * it back, at the latest in the destructor. Slots are reused, and the generation tells the old
 * occupant from the new one.
 */
#include "engine/core/Object.h"

#include <vector>

namespace engine {
namespace {

struct TableData {
  struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
  };
  std::vector<Slot> slots{Slot{}};  // slot 0 stays empty: a zero index is the null handle
  std::vector<uint32_t> freeSlots;
  int liveCount = 0;
  int nextInstanceId = 0;
};

TableData& Table() {
  static TableData data;
  return data;
}

}  // namespace

Object::Object() {
  ObjectTable::Acquire(this, index_, generation_);
  instanceId_ = --Table().nextInstanceId;  // negative, unique per run
}

// The copy takes its own slot and instance id, never the source's.
Object::Object(const Object&) : Object() {}

Object::~Object() { ReleaseHandle(); }

bool Object::IsAlive() const { return index_ != 0 && ObjectTable::Resolve(index_, generation_) == this; }

// May run before the destructor: the first release changes the slot's generation, so IsAlive is
// false afterwards and the slot is not freed twice.
void Object::ReleaseHandle() {
  if (IsAlive()) ObjectTable::Release(index_);
}

Object* ObjectTable::Resolve(uint32_t index, uint32_t generation) {
  TableData& t = Table();
  if (index == 0 || index >= t.slots.size()) return nullptr;
  const TableData::Slot& s = t.slots[index];
  return s.generation == generation ? s.object : nullptr;
}

int ObjectTable::LiveCount() { return Table().liveCount; }

void ObjectTable::Acquire(Object* object, uint32_t& index, uint32_t& generation) {
  TableData& t = Table();
  if (!t.freeSlots.empty()) {
    index = t.freeSlots.back();
    t.freeSlots.pop_back();
  } else {
    index = static_cast<uint32_t>(t.slots.size());
    t.slots.push_back(TableData::Slot{});
  }
  t.slots[index].object = object;
  generation = t.slots[index].generation;
  ++t.liveCount;
}

// The index must name an occupied slot. If slot 5 is released at generation 1, it moves to 2, so
// the handle (5, 1) resolves to null even after a new object takes the slot.
void ObjectTable::Release(uint32_t index) {
  TableData& t = Table();
  TableData::Slot& s = t.slots[index];
  s.object = nullptr;
  if (++s.generation == 0) s.generation = 1;  // zero never names a live generation
  t.freeSlots.push_back(index);
  --t.liveCount;
}

}  // namespace engine
