#pragma once
// Ages a list of sprites each frame (its owner calls OnUpdate) and retires the expired ones:
// hidden, released and dropped from the list in the same update. The manager does not own the
// sprites; whoever made them (a pool, say) keeps them alive until their Release.
#include <cstddef>
#include <vector>

#include "framework/foundation/sprite/SpriteBase.h"

namespace Daruvex::Sprite {

class SpriteMgr {
 public:
  SpriteMgr();

  // Null is ignored.
  void Add(SpriteBase* sprite);
  void OnUpdate();

  int Count() const { return static_cast<int>(_sprites.size()); }
  const std::vector<SpriteBase*>& Sprites() const { return _sprites; }

 private:
  std::vector<SpriteBase*> _sprites;
  std::vector<std::size_t> _expireList;  // scratch, reused each update
};

}  // namespace Daruvex::Sprite
