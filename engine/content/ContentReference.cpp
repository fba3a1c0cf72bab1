/*
 * Turns the JSON value of a reference field into a ContentReference and then binds it to an object
 * or one of its components. Parsing checks only the shape and looks nothing up, so it can run
 * before the targets exist. The caller finds the object that the path or template name stands for
 * and passes it to BindReference, which leaves the reference unchanged when it returns a message.
 */
#include "engine/content/ContentReference.h"

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace engine {

std::optional<ContentReference> ParseContentReference(const Json& value, std::string& error) {
  ContentReference r;
  if (value.is_null()) {
    r.isNull = true;
    return r;
  }
  if (value.is_string()) {
    r.path = value.get<std::string>();
    return r;
  }
  if (!value.is_object()) {
    error = std::string("a reference is null, a path, {\"path\", \"type\"} or {\"template\"}, not ") + JsonKindName(value);
    return std::nullopt;
  }
  // Tracks the key itself, because an empty path is a legal value: {"path": "", "template": "A"}
  // is still refused as naming both.
  bool hasPath = false;
  for (auto it = value.begin(); it != value.end(); ++it) {
    // Checked before the key is looked at, so {"path": null} is an error and not a null reference.
    if (!it->is_string()) {
      error = "'" + it.key() + "' of a reference must be a string";
      return std::nullopt;
    }
    if (it.key() == "path") {
      r.path = it->get<std::string>();
      hasPath = true;
    } else if (it.key() == "type") {
      r.type = it->get<std::string>();
    } else if (it.key() == "template") {
      r.templateName = it->get<std::string>();
      if (r.templateName.empty()) {
        error = "a template reference needs a template name";
        return std::nullopt;
      }
    } else {
      error = "unknown key '" + it.key() + "' in a reference";
      return std::nullopt;
    }
  }
  if (hasPath && !r.templateName.empty()) {
    error = "a reference names a path or a template, not both";
    return std::nullopt;
  }
  return r;
}

std::optional<std::string> BindReference(SceneObject* object, const ContentReference& reference, RefBase& ref,
                                         const RefTarget& target, const TypeRegistry& types) {
  const std::string where = reference.templateName.empty() ? "'" + reference.path + "'" : "template '" + reference.templateName + "'";
  if (object == nullptr) {
    return reference.templateName.empty() ? "no object at " + where : where + " cannot be loaded";
  }
  if (!target.isComponent) {
    ref.SetObject(object);
    return std::nullopt;
  }
  // The first component in attachment order that passes both tests wins. A component without a
  // registered name never matches a requested type, since an empty optional differs from any
  // string.
  for (const auto& c : object->Components()) {
    if (target.accepts != nullptr && !target.accepts(c.get())) continue;
    if (!reference.type.empty() && types.NameOf(*c) != reference.type) continue;
    ref.SetObject(c.get());
    return std::nullopt;
  }
  return "no matching component" + (reference.type.empty() ? std::string() : " '" + reference.type + "'") + " on " + where;
}

}  // namespace engine
