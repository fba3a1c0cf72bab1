/*
 * Stores the screen size and anti-aliasing setting in a system of the current world. Reads go
 * through a lookup that leaves the world untouched and fall back to defaults, while writes create
 * the system when it is missing.
 */
#include "engine/render/Display.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

void DisplaySystem::SetResolution(int width, int height) {
  width_ = std::clamp(width, 1, kMaxSide);
  height_ = std::clamp(height, 1, kMaxSide);
}

DisplaySystem& DisplaySystem::Current() {
  World* world = World::Current();
  // Writes need somewhere to be kept, so having no world is an error here, whereas reads still
  // answer.
  if (world == nullptr) throw std::logic_error("the display needs a world");
  if (DisplaySystem* d = world->GetSystem<DisplaySystem>()) return *d;
  return world->AddSystem<DisplaySystem>();
}

namespace {
const DisplaySystem* Find() {
  World* world = World::Current();
  return world == nullptr ? nullptr : world->GetSystem<DisplaySystem>();
}
}  // namespace

int Screen::Width() {
  const DisplaySystem* d = Find();
  return d != nullptr ? d->Width() : DisplaySystem::kDefaultWidth;
}
int Screen::Height() {
  const DisplaySystem* d = Find();
  return d != nullptr ? d->Height() : DisplaySystem::kDefaultHeight;
}
void Screen::SetResolution(int width, int height) { DisplaySystem::Current().SetResolution(width, height); }

int QualitySettings::AntiAliasing() {
  const DisplaySystem* d = Find();
  // The fallback of 0 matches the value a new system starts with.
  return d != nullptr ? d->AntiAliasing() : 0;
}
void QualitySettings::SetAntiAliasing(int samples) { DisplaySystem::Current().SetAntiAliasing(samples); }

}  // namespace engine
