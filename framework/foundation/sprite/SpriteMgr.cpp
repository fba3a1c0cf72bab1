#include "framework/foundation/sprite/SpriteMgr.h"

namespace Daruvex::Sprite {

SpriteMgr::SpriteMgr() {
  constexpr std::size_t kTypical = 64;
  _sprites.reserve(kTypical);
  _expireList.reserve(kTypical);
}

void SpriteMgr::Add(SpriteBase* sprite) {
  if (sprite != nullptr) _sprites.push_back(sprite);
}

void SpriteMgr::OnUpdate() {
  // By index: a Release may add sprites, which then wait for the next update.
  const std::size_t count = _sprites.size();
  for (std::size_t i = 0; i < count; ++i) {
    SpriteBase* sprite = _sprites[i];
    if (sprite->IsExpired()) {
      _expireList.push_back(i);
      sprite->Hide();
      sprite->Release();
    } else {
      sprite->OnUpdate();
    }
  }
  // From the highest index down, so each removal leaves the lower recorded places as they were.
  for (auto it = _expireList.rbegin(); it != _expireList.rend(); ++it) {
    _sprites.erase(_sprites.begin() + static_cast<std::ptrdiff_t>(*it));
  }
  _expireList.clear();
}

}  // namespace Daruvex::Sprite
