#pragma once
// One walk over a type's fields, by their exact names, base class first. The same walk drives
// reading and writing content, cloning and fixing up references after a clone.
#include <cstdint>
#include <typeinfo>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

class FieldVisitor;

// What a reference field accepts: a scene object, or a component of some type.
struct RefTarget {
  bool isComponent = false;
  const char* typeName = "";            // for messages
  bool (*accepts)(const Object*) = nullptr;  // a dynamic type test
};

template <class T>
RefTarget RefTargetOf();

// Anything with fields: components, data records, task parameters.
class Reflected {
 public:
  virtual ~Reflected() = default;
  virtual void VisitFields(FieldVisitor&) {}
};

// A field kind that a later library adds (behaviour-tree shared variables, say). Visitors that do
// not know the kind see it as a record of its own fields; those that do override VisitExtension
// and recognise it by its dynamic type.
class ExtensionField : public Reflected {
 public:
  // The field a document may give as a bare value in place of the whole object ("clip":
  // "media/a.wav" for {"path": "media/a.wav"}); none by default.
  virtual const char* ShorthandKey() const { return nullptr; }
};

// A list field seen through its size and elements, whatever the element kind.
class ListAccess {
 public:
  virtual ~ListAccess() = default;
  virtual std::size_t Size() const = 0;
  virtual void Resize(std::size_t n) = 0;
  // Visits element i as a field named `name` ("" for list elements).
  virtual void VisitElement(FieldVisitor& v, std::size_t i) = 0;
};

class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;
  virtual void Visit(const char*, bool&) {}
  virtual void Visit(const char*, int&) {}
  virtual void Visit(const char*, float&) {}
  virtual void Visit(const char*, double&) {}
  virtual void Visit(const char*, std::string&) {}
  virtual void Visit(const char*, Vector2&) {}
  virtual void Visit(const char*, Vector3&) {}
  virtual void Visit(const char*, Vector4&) {}
  virtual void Visit(const char*, Quaternion&) {}
  virtual void Visit(const char*, Color&) {}
  virtual void Visit(const char*, AnimationCurve&) {}
  // Enumerations travel as their integer value.
  virtual void VisitEnum(const char*, int&) {}
  // A 32-bit layer mask.
  virtual void VisitLayerMask(const char*, uint32_t&) {}
  virtual void VisitRef(const char*, RefBase&, const RefTarget&) {}
  virtual void VisitRecord(const char*, Reflected& record) { record.VisitFields(*this); }
  virtual void VisitList(const char*, ListAccess&) {}
  virtual void VisitExtension(const char* name, ExtensionField& field) { VisitRecord(name, field); }
};

// ---- Helpers that pick the right hook for a field's C++ type -------------------------------

template <class E>
  requires std::is_enum_v<E>
void VisitField(FieldVisitor& v, const char* name, E& e) {
  int i = static_cast<int>(e);
  v.VisitEnum(name, i);
  e = static_cast<E>(i);
}

template <class T>
  requires(!std::is_enum_v<T> && !std::is_base_of_v<Reflected, T>)
void VisitField(FieldVisitor& v, const char* name, T& field) {
  v.Visit(name, field);
}

template <class T>
  requires(std::is_base_of_v<Reflected, T> && !std::is_base_of_v<ExtensionField, T>)
void VisitField(FieldVisitor& v, const char* name, T& record) {
  v.VisitRecord(name, record);
}

template <class T>
  requires std::is_base_of_v<ExtensionField, T>
void VisitField(FieldVisitor& v, const char* name, T& field) {
  v.VisitExtension(name, field);
}

template <class T>
void VisitField(FieldVisitor& v, const char* name, Ref<T>& ref) {
  v.VisitRef(name, ref, RefTargetOf<T>());
}

template <class T>
class VectorListAccess final : public ListAccess {
 public:
  explicit VectorListAccess(std::vector<T>& list) : list_(list) {}
  std::size_t Size() const override { return list_.size(); }
  void Resize(std::size_t n) override { list_.resize(n); }
  void VisitElement(FieldVisitor& v, std::size_t i) override {
    if constexpr (std::is_same_v<T, bool>) {
      bool b = list_[i];
      v.Visit("", b);
      list_[i] = b;
    } else {
      VisitField(v, "", list_[i]);
    }
  }

 private:
  std::vector<T>& list_;
};

template <class T>
void VisitField(FieldVisitor& v, const char* name, std::vector<T>& list) {
  VectorListAccess<T> access(list);
  v.VisitList(name, access);
}

// Fixed-size arrays are lists whose size the reader may not change.
template <class T, std::size_t N>
class ArrayListAccess final : public ListAccess {
 public:
  explicit ArrayListAccess(T (&a)[N]) : a_(a) {}
  std::size_t Size() const override { return N; }
  void Resize(std::size_t) override {}
  void VisitElement(FieldVisitor& v, std::size_t i) override { VisitField(v, "", a_[i]); }

 private:
  T (&a_)[N];
};

template <class T, std::size_t N>
void VisitField(FieldVisitor& v, const char* name, T (&a)[N]) {
  ArrayListAccess<T, N> access(a);
  v.VisitList(name, access);
}

class SceneObject;
class Component;

template <class T>
RefTarget RefTargetOf() {
  RefTarget t;
  t.isComponent = !std::is_same_v<T, SceneObject>;
  t.typeName = typeid(T).name();
  t.accepts = [](const Object* o) { return dynamic_cast<const T*>(o) != nullptr; };
  return t;
}

}  // namespace engine
