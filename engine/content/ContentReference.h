#pragma once
// How content files name the target of a reference field:
//   null                                  no target
//   "A/B"                                 the object at that path in the document
//   {"path": "A/B", "type": "TypeName"}   the same, a component of that registered type on it
//   {"template": "Name"}                  the held original of content/templates/Name.json
//                                          (with "type" for a component on its root)
#include <optional>
#include <string>

#include "engine/content/JsonFields.h"
#include "engine/content/TypeRegistry.h"

namespace engine {

class SceneObject;

struct ContentReference {
  bool isNull = false;
  std::string path;
  std::string type;          // registered type name of the component; empty for any that fits
  std::string templateName;  // set for a template reference
};

// None, with the reason in `error`, for a value of another shape.
std::optional<ContentReference> ParseContentReference(const Json& value, std::string& error);

// Binds `ref` to `object` itself or to its first component that the field accepts (and that is
// of `reference.type` when given); an error message when nothing fits.
std::optional<std::string> BindReference(SceneObject* object, const ContentReference& reference, RefBase& ref,
                                         const RefTarget& target, const TypeRegistry& types);

}  // namespace engine
