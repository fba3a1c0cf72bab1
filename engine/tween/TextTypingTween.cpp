#include "engine/tween/TextTypingTween.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

TextTypingTween::TextTypingTween(Setter setter, std::string text, bool richText, float duration)
    : Tween(duration), setter_(std::move(setter)), text_(std::move(text), richText) {
  buffer_.reserve(text_.Text().size() + 32);
}

void TextTypingTween::MoveHead(float, float to, bool) {
  if (TargetLost() || !setter_) return;
  const int total = text_.VisibleLength();
  // A character shows once the progress has reached its share; the small slack absorbs the
  // rounding of progress sums such as 0.1 * 30.
  const float exact = Progress(to) * static_cast<float>(total);
  const int count = std::clamp(static_cast<int>(std::floor(exact + 1e-4f)), 0, total);
  if (count == shown_) return;
  shown_ = count;
  text_.Prefix(count, buffer_);
  setter_(buffer_);
}

}  // namespace engine
