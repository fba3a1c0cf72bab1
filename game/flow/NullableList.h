#pragma once
// A list field whose entries may be empty: a null in a content file's array stays an empty entry
// (after the reader has reported it), so the table fill can tell it from a real record.
#include <memory>
#include <vector>

#include "engine/core/FieldVisitor.h"

template <class T>
class NullableListAccess final : public engine::ListAccess {
 public:
  explicit NullableListAccess(std::vector<std::shared_ptr<T>>& list) : list_(list) {}
  std::size_t Size() const override { return list_.size(); }
  void Resize(std::size_t n) override { list_.resize(n); }
  void VisitElement(engine::FieldVisitor& v, std::size_t i) override {
    Slot slot(list_[i]);
    v.VisitRecord("", slot);
  }

 private:
  // Seen as the record itself. A visitor only walks a record's fields for a present entry (a
  // reader skips a null), so the record is made on the first walk.
  class Slot final : public engine::Reflected {
   public:
    explicit Slot(std::shared_ptr<T>& entry) : entry_(entry) {}
    void VisitFields(engine::FieldVisitor& v) override {
      if (!entry_) entry_ = std::make_shared<T>();
      entry_->VisitFields(v);
    }

   private:
    std::shared_ptr<T>& entry_;
  };

  std::vector<std::shared_ptr<T>>& list_;
};

template <class T>
void VisitNullableList(engine::FieldVisitor& v, const char* name, std::vector<std::shared_ptr<T>>& list) {
  NullableListAccess<T> access(list);
  v.VisitList(name, access);
}
