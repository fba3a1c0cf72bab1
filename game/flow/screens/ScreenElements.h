#pragma once
// Finding a screen's elements under its root, and playing the UI data asset's sounds.
#include <string>
#include <string_view>

#include "engine/assets/AssetRef.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

class AssetUI;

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

// One sound of the UI asset, once, on the flow controller's audio source.
void PlayUISound(engine::AssetRef<engine::AudioClip> AssetUI::*clip);
