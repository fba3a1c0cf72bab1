#pragma once
// Editor marker for a property's drawing; nothing reads it at run time.

namespace Daruvex::Attribute {

class DaruvexPropertyAttribute final {
 public:
  explicit DaruvexPropertyAttribute(int flag) : flag_(flag) {}
  int Flag() const { return flag_; }
  void SetFlag(int flag) { flag_ = flag; }

 private:
  int flag_;
};

}  // namespace Daruvex::Attribute
