#pragma once
// Types a text into its target from empty to complete, a character at a time.
#include <functional>
#include <string>

#include "engine/tween/Tween.h"
#include "engine/tween/TypingText.h"

namespace engine {

class TextTypingTween final : public Tween {
 public:
  using Setter = std::function<void(const std::string&)>;

  // With `richText`, tags appear whole and the shown part is always closed rich text.
  TextTypingTween(Setter setter, std::string text, bool richText, float duration);

  const TypingText& Text() const { return text_; }
  // Characters shown at the last render.
  int Shown() const { return shown_; }

 protected:
  void MoveHead(float from, float to, bool jump) override;

 private:
  Setter setter_;
  TypingText text_;
  std::string buffer_;
  int shown_ = -1;
};

}  // namespace engine
