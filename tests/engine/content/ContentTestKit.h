#pragma once
// A content directory written by the test itself, and components that record their hooks.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/content/TypeRegistry.h"
#include "engine/core/World.h"
#include "tests/ScratchDirectory.h"

namespace contenttest {

// The directory a test writes its content into.
class TempContent : public testing_support::ScratchDirectory {
 public:
  TempContent() : ScratchDirectory("vorlat-content-") {}
  const std::filesystem::path& Root() const { return Path(); }
};

// Every hook of every Probe, in order: "create:NAME", "first:NAME", "destroy:NAME".
inline std::vector<std::string>& HookLog() {
  static std::vector<std::string> log;
  return log;
}

class Probe : public engine::CopyableComponent<Probe> {
 public:
  int value = 1;
  engine::Ref<engine::SceneObject> target;
  engine::Ref<Probe> peer;
  std::vector<engine::Ref<engine::SceneObject>> targets;
  // What the references read when the creation hook ran.
  bool targetSetAtCreate = false;
  bool peerSetAtCreate = false;

  void VisitFields(engine::FieldVisitor& v) override {
    engine::VisitField(v, "value", value);
    engine::VisitField(v, "target", target);
    engine::VisitField(v, "peer", peer);
    engine::VisitField(v, "targets", targets);
  }
  void OnCreate() override {
    targetSetAtCreate = static_cast<bool>(target);
    peerSetAtCreate = static_cast<bool>(peer);
    HookLog().push_back("create:" + Name());
  }
  void OnFirstFrame() override { HookLog().push_back("first:" + Name()); }
  void OnDestroy() override { HookLog().push_back("destroy:" + Name()); }
};

class Marker : public engine::CopyableComponent<Marker> {};

// No CloneComponent of its own: copies go through the registry.
class Plain : public engine::Component {
 public:
  float speed = 1.0f;
  engine::Ref<engine::SceneObject> target;
  std::vector<std::string> names;
  void VisitFields(engine::FieldVisitor& v) override {
    engine::VisitField(v, "speed", speed);
    engine::VisitField(v, "target", target);
    engine::VisitField(v, "names", names);
  }
  void OnCreate() override { HookLog().push_back("create-plain:" + Name()); }
};

struct PlainRecord : engine::Reflected {
  int a = 0;
  void VisitFields(engine::FieldVisitor& v) override { engine::VisitField(v, "a", a); }
};

// A data asset that keeps templates.
struct SpawnTable : engine::Reflected {
  engine::Ref<engine::SceneObject> bullet;
  engine::Ref<Probe> probe;
  void VisitFields(engine::FieldVisitor& v) override {
    engine::VisitField(v, "bullet", bullet);
    engine::VisitField(v, "probe", probe);
  }
};

inline void RegisterTestTypes(engine::TypeRegistry& r) {
  r.Register<Probe>("Test.Probe");
  r.Register<Marker>("Marker");
  r.Register<Plain>("Plain");
  r.Register<PlainRecord>("PlainRecord");
  r.Register<SpawnTable>("SpawnTable");
}

}  // namespace contenttest
