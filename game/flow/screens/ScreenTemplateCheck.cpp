/*
 * Checks that a screen template has the objects and components its screen needs. A static table
 * maps each UI type to paths under the template's root and the kind of element expected there.
 * CheckScreenTemplate walks the entries for one type, finds each path, lets HasKind test the
 * object, and collects a readable text for each failure rather than stopping at the first. The
 * strings in the table must match the object names in the templates exactly.
 */
#include "game/flow/screens/ScreenTemplateCheck.h"

#include <map>

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

// These names end up in the problem texts, as in "'Progress' is no TEXT"; a value outside the enum
// gives "?".
const char* ToString(ElementKind kind) {
  switch (kind) {
    case ElementKind::OBJECT:
      return "OBJECT";
    case ElementKind::RECT:
      return "RECT";
    case ElementKind::TEXT:
      return "TEXT";
    case ElementKind::RAW_IMAGE:
      return "RAW_IMAGE";
    case ElementKind::BUTTON:
      return "BUTTON";
    case ElementKind::FILLED_IMAGE:
      return "FILLED_IMAGE";
    case ElementKind::TOGGLE:
      return "TOGGLE";
  }
  return "?";
}

namespace {

using K = ElementKind;

// Built on the first call and kept for the rest of the run, which is why RequiredElements can
// return references into it. Paths start below the template's root, and "" means the root itself.
// An entry's third value sets `anywhere`, which accepts the component on an object further down;
// only TASK_ITEM uses it, for a text and a toggle whose place is left open. A screen that starts
// using a new element needs an entry here for the check to cover it.
const std::map<UIType, std::vector<ElementRequirement>>& Table() {
  static const std::map<UIType, std::vector<ElementRequirement>> table = {
      {UIType::VIEW_SPLASH, {{"", K::RECT}, {"Stamp", K::RAW_IMAGE}}},
      {UIType::VIEW_MAIN_MENU, {{"", K::RECT}, {"PressAnyKey", K::RAW_IMAGE}, {"Decal", K::RAW_IMAGE}}},
      {UIType::VIEW_SELECT_STAGE,
       {{"", K::RECT},
        {"Stage/Name/Text", K::TEXT},
        {"Stage/Desc", K::TEXT},
        {"Stage/Picture", K::RAW_IMAGE},
        {"Buttons/BtnExit", K::BUTTON},
        {"Buttons/BtnLast", K::BUTTON},
        {"Buttons/BtnNext", K::BUTTON},
        {"Buttons/BtnHint", K::BUTTON},
        {"Buttons/BtnEnter", K::BUTTON},
        {"Lock", K::OBJECT}}},
      {UIType::VIEW_LOADING, {{"", K::RECT}, {"Progress", K::TEXT}}},
      {UIType::VIEW_COMBAT,
       {{"", K::RECT},
        {"Combat/Aim/BtnAim", K::BUTTON},
        {"Combat/ShootWatch/BtnShoot", K::BUTTON},
        {"Combat/ShootWatch/BtnWatch", K::BUTTON},
        {"Combat/AimWatch/BtnAim", K::BUTTON},
        {"Combat/AimWatch/BtnWatch", K::BUTTON},
        {"Combat/AimDodge/BtnAim", K::BUTTON},
        {"Combat/AimDodge/BtnDodge", K::BUTTON},
        {"Combat/ShootWatchDodge/BtnShoot", K::BUTTON},
        {"Combat/ShootWatchDodge/BtnWatch", K::BUTTON},
        {"Combat/ShootWatchDodge/BtnDodge", K::BUTTON},
        {"BtnTask", K::BUTTON},
        {"BtnHome", K::BUTTON},
        {"Craft", K::OBJECT},
        {"Craft/Icon", K::RAW_IMAGE},
        {"Craft/Mask/HP", K::FILLED_IMAGE},
        {"RpgWarn", K::RAW_IMAGE}}},
      {UIType::VIEW_COMBAT_RESULT,
       {{"", K::RECT},
        {"Success", K::OBJECT},
        {"Failure", K::OBJECT},
        {"Success/WordsBack/WordsFront", K::RAW_IMAGE},
        {"Failure/WordsBack/WordsFront", K::RAW_IMAGE},
        {"Failure/Desc", K::TEXT},
        {"PressAnyKey", K::RAW_IMAGE}}},
      {UIType::VIEW_TASK, {{"", K::RECT}, {"Border/Tasks", K::RECT}}},
      {UIType::VIEW_HINT, {{"", K::RECT}, {"Border/Words/Text", K::TEXT}}},
      {UIType::VIEW_CG,
       {{"", K::RECT},
        {"BtnSkip", K::BUTTON},
        {"StageName", K::RAW_IMAGE},
        {"Dialog", K::OBJECT},
        {"Dialog/Head", K::RAW_IMAGE},
        {"Dialog/RoleName", K::TEXT},
        {"Dialog/Words", K::TEXT},
        {"Telescope", K::RAW_IMAGE}}},
      {UIType::VIEW_GUIDE,
       {{"", K::RECT},
        {"Blackboard", K::RECT},
        {"Blackboard/GuideShoot", K::RECT},
        {"Blackboard/GuideSensor", K::RECT},
        {"Blackboard/BtnClose", K::BUTTON}}},
      {UIType::TASK_ITEM, {{"", K::RECT}, {"", K::TEXT, true}, {"", K::TOGGLE, true}}},
  };
  return table;
}

bool HasKind(const engine::SceneObject& object, ElementKind kind, bool anywhere) {
  // The argument is a null pointer that is never followed: it only carries the component type into
  // the lambda, since the type cannot be passed as a plain value. HasKind thus writes the choice
  // between the object itself and its children once for all component kinds.
  auto has = [&](auto* tag) -> bool {
    using T = std::remove_pointer_t<decltype(tag)>;
    return anywhere ? object.GetComponentInChildren<T>(true) != nullptr : object.GetComponent<T>() != nullptr;
  };
  switch (kind) {
    case ElementKind::OBJECT:
      // OBJECT asks for no component; that the path was found is enough.
      return true;
    case ElementKind::RECT:
      return has(static_cast<engine::ui::RectTransform*>(nullptr));
    case ElementKind::TEXT:
      return has(static_cast<engine::ui::Text*>(nullptr));
    case ElementKind::RAW_IMAGE:
      return has(static_cast<engine::ui::RawImage*>(nullptr));
    case ElementKind::BUTTON:
      return has(static_cast<engine::ui::Button*>(nullptr));
    case ElementKind::TOGGLE:
      return has(static_cast<engine::ui::Toggle*>(nullptr));
    case ElementKind::FILLED_IMAGE: {
      const auto* image = object.GetComponent<engine::ui::Image>();
      // An Image alone is not enough: one whose type is not FILLED fails the check just as a
      // missing Image does.
      return image != nullptr && image->Type() == engine::ui::ImageType::FILLED;
    }
  }
  // Reached only by a value outside the enum, which then counts as not met.
  return false;
}

}  // namespace

const std::vector<ElementRequirement>& RequiredElements(UIType uiType) {
  // Static because the function returns a reference: a local vector would be gone by the time the
  // caller read it.
  static const std::vector<ElementRequirement> none;
  auto it = Table().find(uiType);
  // A type without an entry gets the empty list, so it has no requirements; find is used so that
  // the lookup adds nothing to the table.
  return it != Table().end() ? it->second : none;
}

// An empty result means each listed requirement was met, or that the type has none listed. Nothing
// is thrown or logged here; what to do about the problems is up to the caller.
std::vector<std::string> CheckScreenTemplate(UIType uiType, const engine::SceneObject& root,
                                             const std::string& templateName) {
  std::vector<std::string> problems;
  for (const ElementRequirement& r : RequiredElements(uiType)) {
    const std::string path = r.path;
    // The empty path is handled apart from the search, because it stands for the root and not for
    // a child.
    const engine::Transform* at = path.empty() ? &root.GetTransform() : root.GetTransform().Find(path);
    const std::string where = path.empty() ? std::string("its root") : "'" + path + "'";
    if (at == nullptr) {
      problems.push_back("screen template '" + templateName + "' (" + std::string(ToString(uiType)) + ") lacks " +
                         where);
      // A missing object is reported once, as in "lacks 'Progress'"; going on would use the null
      // transform in the kind check.
      continue;
    }
    // Entries are tested one by one, so an object listed under several kinds can give several
    // problems: a TASK_ITEM root with neither text nor toggle gives two.
    if (!HasKind(at->GetSceneObject(), r.kind, r.anywhere)) {
      problems.push_back("screen template '" + templateName + "' (" + std::string(ToString(uiType)) + "): " +
                         (r.anywhere ? std::string("nothing under its root") : where) + " is no " + ToString(r.kind));
    }
  }
  return problems;
}
