#pragma once
// Editor hints a task class may carry; the runtime does not read them.
#include <string>

namespace Daruvex::AI::BT {

class TaskDescriptionAttribute {
 public:
  explicit TaskDescriptionAttribute(std::string desc) : desc_(std::move(desc)) {}
  const std::string& Desc() const { return desc_; }

 private:
  std::string desc_;
};

class TaskIconAttribute {
 public:
  explicit TaskIconAttribute(std::string iconPath) : iconPath_(std::move(iconPath)) {}
  const std::string& IconFile() const { return iconPath_; }

 private:
  std::string iconPath_;
};

}  // namespace Daruvex::AI::BT
