#pragma once
// Look-ups the game's behaviour-tree tasks share for the objects their parameters name (the own
// character is FindOwnNpc's). A missing part is a data error of the tree document or the scene:
// it is reported once and the task answers as if the part were absent, never dereferencing it.
#include <fmt/format.h>

#include <string_view>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "framework/ai/SharedSceneObject.h"

namespace Daruvex::AI::BT {

// Logs `text` as an error the first time only; `reported` remembers it for one task.
inline void ReportDataErrorOnce(bool& reported, std::string_view text, const engine::Object* context = nullptr) {
  if (reported) return;
  reported = true;
  engine::Log::Error(text, context);
}

// The same for a message with `{0}` fields, formatted only the first time: a fault met on every
// tick builds no text once it has been told.
template <class... Args>
void ReportDataErrorOnce(bool& reported, const engine::Object* context, fmt::format_string<Args...> format,
                         Args&&... args) {
  if (reported) return;
  ReportDataErrorOnce(reported, fmt::format(format, std::forward<Args>(args)...), context);
}

// The T on the object a shared variable names; null when it names none, or one without a T.
template <class T>
T* ComponentOf(const SharedSceneObject& variable) {
  engine::SceneObject* o = variable.Value().Get();
  return o != nullptr ? o->GetComponent<T>() : nullptr;
}

// A variable that gave no T (above) is a fault of the document or the scene when it is a constant,
// or a blackboard entry that is set; an entry not set yet is just empty.
inline bool IsDataError(const SharedSceneObject& variable) {
  return !variable.IsDynamic() || variable.Value().Get() != nullptr;
}

}  // namespace Daruvex::AI::BT
