/*
 * Checks that template documents become object trees: references are resolved after the whole tree
 * is built and before creation hooks run, and nested templates can be changed by overrides. Broken
 * documents must be reported with file and place while the usable parts are still built. Further
 * tests cover data assets, which are read by registered type, and held templates, dormant
 * originals that are cloned or referred to. Each test writes its documents to a temporary
 * directory, calls the library, then inspects the objects, the captured log and the HookLog.
 */
#include <gtest/gtest.h>

#include "engine/content/ContentLibrary.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "tests/engine/content/ContentTestKit.h"

namespace {

using contenttest::Probe;

// Gives each test its own directory, type registry, world and library. The library is declared
// last because its initializer uses the other three.
class TemplateTest : public ::testing::Test {
 protected:
  TemplateTest() : library(world.AddSystem<engine::ContentLibrary>(world, content.Root(), types)) {
    contenttest::RegisterTestTypes(types);
    // The hook log outlives a single test, so it is emptied before the next one compares it.
    contenttest::HookLog().clear();
  }

  engine::TypeRegistry types;
  contenttest::TempContent content;
  engine::World world;
  engine::ContentLibrary& library;
};

// The root's component points forward at a child built after it; the child's points back at
// the root and sideways at a component of another child.
constexpr const char* kEnemy = R"({"root": {
  "name": "Enemy", "tag": "Enemy", "layer": "Ignore Raycast",
  "transform": {"position": {"x": 1, "y": 2, "z": 3}, "scale": {"x": 2, "y": 2, "z": 2}},
  "components": [{"type": "Test.Probe", "fields": {"value": 5, "target": "Gun/Muzzle", "peer": "Eye",
                                                    "targets": ["Gun", "", "Eye"]}}],
  "children": [
    {"name": "Gun", "children": [{"name": "Muzzle", "active": false}],
     "components": [{"type": "Test.Probe", "fields": {"target": "", "peer": {"path": "Eye", "type": "Test.Probe"}}}]},
    {"name": "Eye", "components": [{"type": "Marker"}, {"type": "Test.Probe", "enabled": false}]}
  ]}})";

TEST_F(TemplateTest, ReferencesResolveInAnyOrderBeforeCreationHooks) {
  content.Write("templates/Enemy.json", kEnemy);
  engine::LogCapture log;
  engine::SceneObject* enemy = library.InstantiateTemplate("Enemy");
  ASSERT_NE(enemy, nullptr);
  // On failure the first log entry is printed, which usually names the document and the place at
  // fault.
  EXPECT_EQ(log.Count(engine::LogKind::ERROR), 0) << (log.Entries().empty() ? "" : log.Entries()[0].text);
  EXPECT_EQ(enemy->Name(), "Enemy(Clone)");
  EXPECT_EQ(enemy->Tag(), "Enemy");
  EXPECT_EQ(enemy->Layer(), engine::Layers::kIgnoreRaycast);
  EXPECT_EQ(enemy->GetTransform().LocalPosition(), engine::Vector3(1, 2, 3));

  engine::SceneObject& gun = enemy->GetTransform().Find("Gun")->GetSceneObject();
  engine::SceneObject& muzzle = enemy->GetTransform().Find("Gun/Muzzle")->GetSceneObject();
  engine::SceneObject& eye = enemy->GetTransform().Find("Eye")->GetSceneObject();
  EXPECT_FALSE(muzzle.ActiveSelf());

  Probe* rootProbe = enemy->GetComponent<Probe>();
  Probe* gunProbe = gun.GetComponent<Probe>();
  Probe* eyeProbe = eye.GetComponent<Probe>();
  // Stops here if a probe is missing, because the lines below follow all three pointers.
  ASSERT_TRUE(rootProbe && gunProbe && eyeProbe);
  EXPECT_EQ(rootProbe->value, 5);
  EXPECT_EQ(rootProbe->target.Get(), &muzzle);
  EXPECT_EQ(rootProbe->peer.Get(), eyeProbe);  // a component found by the field's type
  ASSERT_EQ(rootProbe->targets.size(), 3u);
  EXPECT_EQ(rootProbe->targets[0].Get(), &gun);
  // The empty path in "targets" means the root of the document, not an empty reference. The list
  // keeps its length and order.
  EXPECT_EQ(rootProbe->targets[1].Get(), enemy);
  EXPECT_EQ(rootProbe->targets[2].Get(), &eye);
  EXPECT_EQ(gunProbe->target.Get(), enemy);
  // The long form, with path and type, finds the same component as the short "Eye" on the root.
  EXPECT_EQ(gunProbe->peer.Get(), eyeProbe);
  EXPECT_FALSE(eyeProbe->Enabled());

  // Hooks ran once the whole tree and its references existed; the disabled one got OnCreate too.
  EXPECT_TRUE(rootProbe->targetSetAtCreate && rootProbe->peerSetAtCreate);
  // Gun comes before Eye in the document, yet its reference to Eye's probe was already set in its
  // creation hook.
  EXPECT_TRUE(gunProbe->targetSetAtCreate && gunProbe->peerSetAtCreate);
  // Parents come before their children, and siblings follow the document. The root already has its
  // "(Clone)" name when its hook runs.
  EXPECT_EQ(contenttest::HookLog(), (std::vector<std::string>{"create:Enemy(Clone)", "create:Gun", "create:Eye"}));
  world.Step();
  // Three creations and two first frames make five. Eye's probe is disabled, so it has had no
  // first frame.
  EXPECT_EQ(contenttest::HookLog().size(), 5u);  // first frames of the two enabled probes
}

TEST_F(TemplateTest, EachInstanceAndEachCloneRefersIntoItself) {
  content.Write("templates/Enemy.json", kEnemy);
  engine::SceneObject* a = library.InstantiateTemplate("Enemy");
  engine::SceneObject* b = library.InstantiateTemplate("Enemy");
  ASSERT_TRUE(a && b);
  // The second instance must point at its own Muzzle. If resolved paths were kept from the first
  // instance, this would find the Muzzle of a.
  EXPECT_EQ(b->GetComponent<Probe>()->target.Get(), &b->GetTransform().Find("Gun/Muzzle")->GetSceneObject());
  EXPECT_EQ(a->GetComponent<Probe>()->target.Get(), &a->GetTransform().Find("Gun/Muzzle")->GetSceneObject());

  // Here a live object is copied, not a document, so references into the old tree have to be moved
  // to the matching objects of the new one.
  engine::SceneObject& clone = world.Instantiate(*a);
  Probe* p = clone.GetComponent<Probe>();
  EXPECT_EQ(p->target.Get(), &clone.GetTransform().Find("Gun/Muzzle")->GetSceneObject());
  EXPECT_EQ(p->peer.Get(), clone.GetTransform().Find("Eye")->GetSceneObject().GetComponent<Probe>());
  // A reference to the root itself is moved as well, and points at the clone instead of a.
  EXPECT_EQ(p->targets[1].Get(), &clone);
}

TEST_F(TemplateTest, InstancesInsideDocumentsTakeOverrides) {
  content.Write("templates/Enemy.json", kEnemy);
  // Two instances of one template, of which just Left has overrides. Squad's own component reaches
  // inside Left by a path through the instance's name.
  content.Write("templates/Squad.json", R"({"root": {"name": "Squad", "children": [
      {"template": "Enemy", "name": "Left", "transform": {"position": {"x": -1}},
       "overrides": [{"path": "", "component": "Test.Probe", "fields": {"value": 9, "target": "Right"}},
                     {"path": "Gun/Muzzle", "active": true}]},
      {"template": "Enemy", "name": "Right"}],
    "components": [{"type": "Test.Probe", "fields": {"target": "Left/Gun"}}]}})");
  engine::LogCapture log;
  engine::SceneObject* squad = library.InstantiateTemplate("Squad");
  ASSERT_NE(squad, nullptr);
  EXPECT_EQ(log.Count(engine::LogKind::ERROR), 0) << (log.Entries().empty() ? "" : log.Entries()[0].text);
  engine::SceneObject& left = squad->GetTransform().Find("Left")->GetSceneObject();
  engine::SceneObject& right = squad->GetTransform().Find("Right")->GetSceneObject();
  // The override gives x alone, so y and z stay as the template has them: (1, 2, 3) becomes (-1,
  // 2, 3).
  EXPECT_EQ(left.GetTransform().LocalPosition(), engine::Vector3(-1, 2, 3));
  Probe* leftProbe = left.GetComponent<Probe>();
  EXPECT_EQ(leftProbe->value, 9);
  EXPECT_EQ(leftProbe->target.Get(), &right);  // the override's path is the outer document's
  // No override touches peer, so "Eye" still means the Eye inside this instance.
  EXPECT_EQ(leftProbe->peer.Get(), left.GetTransform().Find("Eye")->GetSceneObject().GetComponent<Probe>());
  // The template makes Muzzle inactive; the second override turns it on.
  EXPECT_TRUE(left.GetTransform().Find("Gun/Muzzle")->GetSceneObject().ActiveSelf());
  // Left's overrides must not leak into the template or into its other instance, so the value here
  // is still 5.
  EXPECT_EQ(right.GetComponent<Probe>()->value, 5);
  EXPECT_EQ(right.GetComponent<Probe>()->target.Get(), &right.GetTransform().Find("Gun/Muzzle")->GetSceneObject());
  EXPECT_EQ(squad->GetComponent<Probe>()->target.Get(), &left.GetTransform().Find("Gun")->GetSceneObject());
}

// A template extended where it is used: a part added deep inside it, then changed by a later
// override; the additions read their paths in the outer document.
TEST_F(TemplateTest, OverridesAddComponentsAndChildrenInsideAnInstance) {
  content.Write("templates/Enemy.json", kEnemy);
  // The root itself is an instance. Overrides apply in order: the third changes Flash, which the
  // second has just added, so swapping them would leave its path without an object. The last names
  // an unknown type to show that one bad part does not stop the rest.
  content.Write("templates/Sniper.json", R"({"root": {"template": "Enemy", "name": "Sniper", "overrides": [
      {"path": "Eye", "tag": "Head", "components": [{"type": "Marker"}]},
      {"path": "Gun/Muzzle", "children": [{"name": "Flash", "components": [{"type": "Test.Probe",
                                            "fields": {"value": 7, "target": "Eye"}}]}]},
      {"path": "Gun/Muzzle/Flash", "active": false},
      {"path": "Gun", "components": [{"type": "Nope"}]}]}})");
  engine::LogCapture log;
  engine::SceneObject* sniper = library.InstantiateTemplate("Sniper");
  ASSERT_NE(sniper, nullptr);
  // Exactly one error, so the valid overrides before the bad one caused none.
  EXPECT_EQ(log.Count(engine::LogKind::ERROR), 1);
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "Sniper.json: root.overrides[3].components[0].type: unknown type"),
            1) << (log.Entries().empty() ? "" : log.Entries()[0].text);
  engine::SceneObject& eye = sniper->GetTransform().Find("Eye")->GetSceneObject();
  EXPECT_EQ(eye.Tag(), "Head");
  EXPECT_EQ(eye.Components().size(), 4u);  // transform, marker, probe and the added marker
  engine::Transform* flash = sniper->GetTransform().Find("Gun/Muzzle/Flash");
  ASSERT_NE(flash, nullptr);
  EXPECT_FALSE(flash->GetSceneObject().ActiveSelf());
  Probe* probe = flash->GetSceneObject().GetComponent<Probe>();
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(probe->value, 7);
  // Read from inside the instance, at Flash or Muzzle, "Eye" would find nothing.
  EXPECT_EQ(probe->target.Get(), &eye);  // "Eye" from the Sniper document's root
}

// One broken document and what must be left of it. The outcomes run from no object at all, through
// a root without its probe, to a complete root with an error logged.
struct BrokenCase {
  // Serves as both file name and template name, so a document can name itself, as "selfinstance"
  // does.
  const char* name;
  const char* document;       // null: no file at all
  bool builds;                // a root comes out
  bool keepsProbe;            // the root keeps its probe
  const char* errorFragment;  // in the logged error, after the file name
};

TEST_F(TemplateTest, BrokenDocumentsAreReportedWithFileAndPlace) {
  const BrokenCase cases[] = {
      {"missing", nullptr, false, false, "missing file"},
      {"syntax", "{\"root\": {\n  \"name\": \"A\",\n}}", false, false, "line 3, column 1: syntax error"},
      {"notobject", "[1, 2]", false, false, "a template document is an object"},
      {"noroot", R"({"objects": []})", false, false, "root: a template document needs"},
      {"rootarray", R"({"root": []})", false, false, "root: an object description is an object"},
      {"unknowntype", R"({"root": {"components": [{"type": "Nope"}, {"type": "Test.Probe"}]}})", true, true,
       "root.components[0].type: unknown type 'Nope'"},
      {"notcomponent", R"({"root": {"components": [{"type": "PlainRecord"}]}})", true, false,
       "root.components[0].type: 'PlainRecord' is not a component type"},
      {"unknownfield", R"({"root": {"components": [{"type": "Test.Probe", "fields": {"bogus": 1}}]}})", true, true,
       "root.components[0].fields.bogus: unknown field"},
      {"badvalue", R"({"root": {"components": [{"type": "Test.Probe", "fields": {"value": "x"}}]}})", true, false,
       "root.components[0].fields.value: expected an integer"},
      {"badref", R"({"root": {"components": [{"type": "Test.Probe", "fields": {"target": 4}}]}})", true, false,
       "root.components[0].fields.target: a reference is"},
      {"unresolved", R"({"root": {"components": [{"type": "Test.Probe", "fields": {"target": "No/Where"}}]}})", true,
       true, "root.components[0].fields.target: no object at 'No/Where'"},
      {"nocomponent", R"({"root": {"children": [{"name": "C"}], "components": [{"type": "Test.Probe", "fields": {"peer": "C"}}]}})",
       true, true, "root.components[0].fields.peer: no matching component on 'C'"},
      {"badlayer", R"({"root": {"layer": "Nowhere", "components": [{"type": "Test.Probe"}]}})", true, true,
       "root.layer: unknown layer"},
      {"badkey", R"({"root": {"colour": 1, "components": [{"type": "Test.Probe"}]}})", true, true, "root.colour: unknown key"},
      {"badtransform", R"({"root": {"transform": {"position": [1]}, "components": [{"type": "Test.Probe"}]}})", true,
       true, "root.transform.position: expected 3 numbers"},
      {"unknowntemplate", R"({"root": {"children": [{"template": "Ghost"}], "components": [{"type": "Test.Probe"}]}})",
       true, true, "root.children[0].template: template 'Ghost' cannot be loaded"},
      {"selfinstance", R"({"root": {"children": [{"template": "selfinstance"}], "components": [{"type": "Test.Probe"}]}})",
       true, true, "root.children[0].template: template 'selfinstance' contains itself"},
      {"badoverride", R"({"root": {"children": [{"template": "Leaf", "overrides": [{"path": "Nope", "active": false}]}],
                          "components": [{"type": "Test.Probe"}]}})",
       true, true, "root.children[0].overrides[0].path: no object at 'Nope'"},
      {"refusedname", nullptr, false, false, "refused"},
  };
  // A valid template for the "badoverride" case, so that the override's path is the one thing
  // wrong there.
  content.Write("templates/Leaf.json", R"({"root": {"name": "Leaf"}})");
  for (const BrokenCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The name under test would lead out of the templates directory, so the table holds a plain
    // label instead. No document is written for it.
    const std::string name = std::string(c.name) == "refusedname" ? "../escape" : c.name;
    if (c.document != nullptr) content.Write(std::string("templates/") + c.name + ".json", c.document);
    // Captures errors for this case alone; otherwise an earlier message could satisfy the search.
    engine::LogCapture log;
    engine::SceneObject* root = library.InstantiateTemplate(name);
    EXPECT_EQ(root != nullptr, c.builds);
    if (root != nullptr) {
      // Asked just when a root exists. For the cases that build nothing, keepsProbe is not looked
      // at.
      EXPECT_EQ(root->GetComponent<Probe>() != nullptr, c.keepsProbe);
    }
    // Must end the test if nothing was logged, because the failure message below reads the first
    // entry.
    ASSERT_GE(log.Count(engine::LogKind::ERROR), 1);
    bool found = false;
    for (const engine::LogEntry& e : log.Entries()) {
      // The refused name is excused from the file check; for the others the message has to name
      // the document.
      const bool namesFile = name == "../escape" || e.text.find(name + ".json") != std::string::npos;
      // File name and fragment must be in the same error; two messages with one part each do not
      // count.
      if (e.kind == engine::LogKind::ERROR && namesFile && e.text.find(c.errorFragment) != std::string::npos) found = true;
    }
    EXPECT_TRUE(found) << log.Entries()[0].text;
  }
}

TEST_F(TemplateTest, ReadsDataAssetsByRegisteredType) {
  content.Write("assets/Numbers.json", R"({"type": "PlainRecord", "fields": {"a": 42}})");
  content.Write("assets/Strange.json", R"({"type": "Unknown", "fields": {}})");
  // Two mistakes in one asset: a value of the wrong kind and an unknown field. Both must be
  // reported, so reading goes on after the first.
  content.Write("assets/Wrong.json", R"({"type": "PlainRecord", "fields": {"a": "x", "b": 1}})");
  auto* numbers = library.DataAsset<contenttest::PlainRecord>("Numbers");
  ASSERT_NE(numbers, nullptr);
  EXPECT_EQ(numbers->a, 42);
  // The call without a type gives the same pointer, so a change made through one is seen by the
  // other.
  EXPECT_EQ(library.DataAsset("Numbers"), numbers);  // one instance for the run

  engine::LogCapture log;
  // Neither an unknown type nor a missing file leaves anything to build, so both give null and an
  // error. A bad field is milder: the asset is still returned.
  EXPECT_EQ(library.DataAsset("Strange"), nullptr);
  EXPECT_EQ(library.DataAsset("Absent"), nullptr);
  auto* wrong = library.DataAsset<contenttest::PlainRecord>("Wrong");
  ASSERT_NE(wrong, nullptr);  // kept with the default where the value did not fit
  // Differs from a component, which is dropped when a value does not fit.
  EXPECT_EQ(wrong->a, 0);
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "Strange.json: type: unknown type 'Unknown'"), 1);
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "Absent.json: missing file"), 1);
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "Wrong.json: fields.a: expected an integer"), 1);
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "Wrong.json: fields.b: unknown field"), 1);
}

}  // namespace

namespace {

TEST_F(TemplateTest, HeldTemplatesAreDormantOriginalsForClones) {
  // Both components point at the child Trail, so the clone below has references to move into its
  // own tree.
  content.Write("templates/Bullet.json", R"({"root": {"name": "Bullet",
      "components": [{"type": "Plain", "fields": {"speed": 300, "target": "Trail", "names": ["a", "b"]}},
                     {"type": "Test.Probe", "fields": {"target": "Trail"}}],
      "children": [{"name": "Trail"}]}})");
  library.InstallFallbackCloner();
  engine::SceneObject* original = library.TemplateObject("Bullet");
  ASSERT_NE(original, nullptr);
  EXPECT_EQ(library.TemplateObject("Bullet"), original);  // built once
  // The original is kept inactive, and the name lookup below does not find it, so game code will
  // not meet it by chance.
  EXPECT_FALSE(original->ActiveInHierarchy());
  EXPECT_TRUE(original->KeptAcrossSceneLoads());
  EXPECT_TRUE(contenttest::HookLog().empty());  // a template runs no hooks
  EXPECT_EQ(world.Find("Bullet"), nullptr);

  // The clone is active although its original is not, and its creation hooks run now, in the order
  // of the components.
  engine::SceneObject& shot = world.Instantiate(*original);
  EXPECT_TRUE(shot.ActiveInHierarchy());
  auto* plain = shot.GetComponent<contenttest::Plain>();
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->speed, 300.0f);
  EXPECT_EQ(plain->names, (std::vector<std::string>{"a", "b"}));
  // Must be the clone's own Trail; the one in the dormant original would be wrong.
  EXPECT_EQ(plain->target.Get(), &shot.GetTransform().Find("Trail")->GetSceneObject());
  EXPECT_EQ(contenttest::HookLog(), (std::vector<std::string>{"create-plain:Bullet(Clone)", "create:Bullet(Clone)"}));

  // Held templates survive scene loads and are rebuilt once destroyed.
  world.DestroyImmediate(*original);
  // The library must notice that its held object is gone and build another, not hand back the old
  // pointer. After the destruction, original may no longer be used.
  engine::SceneObject* again = library.TemplateObject("Bullet");
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again->GetComponent<contenttest::Plain>(), nullptr);
}

TEST_F(TemplateTest, UnregisteredComponentsAreNotCloned) {
  // Declared inside the test and never added to the registry.
  struct Loose : engine::Component {};
  engine::SceneObject& o = world.CreateObject("O");
  o.AddComponent<Loose>();
  // A type the registry does not know gives null, so a caller has to be ready for a component that
  // cannot be copied.
  EXPECT_EQ(library.CloneComponent(*o.GetComponent<Loose>()), nullptr);
}

}  // namespace

namespace {

TEST_F(TemplateTest, ReferencesCanNameHeldTemplates) {
  content.Write("templates/Bullet.json", R"({"root": {"name": "Bullet", "components": [{"type": "Test.Probe"}]}})");
  // An object with "template" points at the held original of Bullet, whereas a plain string in a
  // component's field is a path inside the document. No new Bullet is made for each reference.
  content.Write("templates/Gun.json", R"({"root": {"name": "Gun", "components": [
      {"type": "Test.Probe", "fields": {"target": {"template": "Bullet"}, "peer": {"template": "Bullet", "type": "Test.Probe"}}}]}})");
  // A data asset has no object tree, so here the plain string "Bullet" names a template and not a
  // path.
  content.Write("assets/Spawns.json", R"({"type": "SpawnTable", "fields": {"bullet": "Bullet", "probe": {"template": "Bullet"}}})");
  // One field names a template that does not exist, the other uses a path, which has no meaning in
  // an asset.
  content.Write("assets/BadSpawns.json", R"({"type": "SpawnTable", "fields": {"bullet": "Nothing", "probe": {"path": "x"}}})");

  engine::SceneObject* gun = library.InstantiateTemplate("Gun");
  ASSERT_NE(gun, nullptr);
  // Fetched after Gun was built, and still the same object Gun refers to, so a reference and a
  // direct request share one original.
  engine::SceneObject* bullet = library.TemplateObject("Bullet");
  ASSERT_NE(bullet, nullptr);
  EXPECT_EQ(gun->GetComponent<Probe>()->target.Get(), bullet);
  EXPECT_EQ(gun->GetComponent<Probe>()->peer.Get(), bullet->GetComponent<Probe>());

  auto* spawns = library.DataAsset<contenttest::SpawnTable>("Spawns");
  ASSERT_NE(spawns, nullptr);
  EXPECT_EQ(spawns->bullet.Get(), bullet);
  // No type is given in the document; the component is found by the type of the field.
  EXPECT_EQ(spawns->probe.Get(), bullet->GetComponent<Probe>());

  engine::LogCapture log;
  auto* bad = library.DataAsset<contenttest::SpawnTable>("BadSpawns");
  // The asset survives its bad references. The one to the missing template is left empty, so users
  // of the table must test it first.
  ASSERT_NE(bad, nullptr);
  EXPECT_FALSE(bad->bullet);
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "BadSpawns.json: fields.bullet: template 'Nothing' cannot be loaded"), 1);
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "BadSpawns.json: fields.probe: a data asset names templates"), 1);
}

}  // namespace
