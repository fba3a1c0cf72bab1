#pragma once
// A task parameter that holds its own value or names a blackboard entry.
// SharedVariable<> is the common base the document reader recognises; SharedVariable<T> the typed form.
#include <any>
#include <string>
#include <typeinfo>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "framework/ai/Blackboard.h"

namespace Daruvex::AI::BT {

template <class T = void>
class SharedVariable;

template <>
class SharedVariable<void> : public engine::ExtensionField {
 public:
  virtual const std::string& Name() const = 0;
  virtual void SetName(std::string name) = 0;
  virtual bool IsDynamic() const = 0;
  virtual Blackboard* GetBlackboard() const = 0;
  virtual void SetBlackboard(Blackboard* blackboard) = 0;
  // Sets the value from a boxed one (empty means null), the way Value would.
  virtual void SetValueBoxed(std::any value) = 0;
};

template <class T>
class SharedVariable : public SharedVariable<void> {
 public:
  SharedVariable() = default;
  SharedVariable(Blackboard* blackboard, bool dynamic) : _dynamic(dynamic), _blackboard(blackboard) {}

  const std::string& Name() const override { return name; }
  void SetName(std::string n) override { name = std::move(n); }
  bool IsDynamic() const override { return _dynamic; }
  Blackboard* GetBlackboard() const override { return _blackboard; }
  void SetBlackboard(Blackboard* blackboard) override { _blackboard = blackboard; }

  virtual T GetStaticValue() const { return value; }
  virtual void SetStaticValue(T val) { value = std::move(val); }

  // A dynamic variable reads its blackboard entry; absent or null reads as the default of T.
  T Value() const {
    if (!_dynamic) return GetStaticValue();
    if (_blackboard == nullptr) return T{};
    const std::any& boxed = _blackboard->Get(name);
    if (!boxed.has_value()) return T{};
    if (const T* v = std::any_cast<T>(&boxed)) return *v;
    // A value of another type is a programming error; ticks must not throw.
    engine::Log::Assert("blackboard item '" + name + "' holds a " + boxed.type().name() + ", not a " +
                        typeid(T).name());
    return T{};
  }
  void SetValue(T val) {
    if (!_dynamic) {
      SetStaticValue(std::move(val));
    } else if (_blackboard != nullptr) {
      _blackboard->Set(name, std::any(std::move(val)), true);
    }
  }
  void SetValueBoxed(std::any boxed) override {
    if (!boxed.has_value()) {
      SetValue(T{});
    } else if (T* v = std::any_cast<T>(&boxed)) {
      SetValue(std::move(*v));
    } else {
      engine::Log::Assert(std::string("shared variable '") + name + "' given a " + boxed.type().name());
    }
  }

  void VisitFields(engine::FieldVisitor& v) override {
    engine::VisitField(v, "_dynamic", _dynamic);
    engine::VisitField(v, "value", value);
    engine::VisitField(v, "name", name);
  }

  bool _dynamic = false;
  T value{};
  std::string name;

 protected:
  Blackboard* _blackboard = nullptr;  // set when the document is read
};

}  // namespace Daruvex::AI::BT
