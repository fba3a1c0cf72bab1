#pragma once
// Finding a screen's elements under its root, playing the UI data asset's sounds, sending UI
// messages, and the primary pointer's release.
#include <string>
#include <string_view>

#include "engine/assets/AssetRef.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"

class AssetUI;

namespace Daruvex::Message {
class Message;
}

// The component of type T on the object at `path` under `root`; null when either is missing
// (the template check at build time has reported it).
template <class T>
T* FindElement(const engine::SceneObject* root, std::string_view path) {
  if (root == nullptr) return nullptr;
  engine::Transform* at = root->GetTransform().Find(path);
  return at != nullptr ? at->GetSceneObject().template GetComponent<T>() : nullptr;
}

inline engine::SceneObject* FindElementObject(const engine::SceneObject* root, std::string_view path) {
  if (root == nullptr) return nullptr;
  engine::Transform* at = root->GetTransform().Find(path);
  return at != nullptr ? &at->GetSceneObject() : nullptr;
}

inline void SetShown(engine::SceneObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}

// The element's own object; null for a missing element.
template <class T>
engine::SceneObject* ObjectOf(T* element) {
  return element != nullptr ? &element->GetSceneObject() : nullptr;
}

// Shown as its own flag says (its parents aside); false for a missing element.
template <class T>
bool IsShown(T* element) {
  return element != nullptr && element->GetSceneObject().ActiveSelf();
}

// Binds a button's click to a screen's method; nothing for a missing button.
template <class V>
void Listen(engine::ui::Button* button, V* view, void (V::*click)()) {
  if (button != nullptr) button->onClick.AddListener([view, click] { (view->*click)(); });
}

// One sound of the UI asset, once, on the flow controller's audio source.
void PlayUISound(engine::AssetRef<engine::AudioClip> AssetUI::*clip);

// Hands a message taken from its pool to the flow controller; without one it goes back unsent.
void SendUIMessage(Daruvex::Message::Message* msg);

// The primary pointer was let go this frame: the left mouse button, or the first touch.
bool PrimaryPointerReleased();
