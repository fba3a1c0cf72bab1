#pragma once
// A text graphic. Its mesh has exactly four vertices per character of the laid-out (tag-stripped)
// text, in order, corners top-left, top-right, bottom-right, bottom-left; spaces and line breaks
// are zero-area quads at the pen position on the baseline. Rich-text colour tags colour the
// characters they enclose. Lines wrap at spaces (or inside a word too long for a line) when
// wrapping is on and the rectangle has a width.
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine::ui {

enum class TextAnchor : int {
  UPPER_LEFT = 0, UPPER_CENTER = 1, UPPER_RIGHT = 2,
  MIDDLE_LEFT = 3, MIDDLE_CENTER = 4, MIDDLE_RIGHT = 5,
  LOWER_LEFT = 6, LOWER_CENTER = 7, LOWER_RIGHT = 8,
};
enum class HorizontalWrapMode : int { WRAP = 0, OVERFLOW = 1 };
// The window draws bold text from a bold face; headless metrics are the same for both.
enum class FontStyle : int { NORMAL = 0, BOLD = 1 };

class Text : public CopyableComponent<Text, Graphic> {
 public:
  const std::string& GetText() const { return text_; }
  // A typing effect grows the text character by character through this setter.
  void SetText(std::string text);
  int FontSize() const { return fontSize_; }
  void SetFontSize(int size);
  float LineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float spacing);
  TextAnchor Alignment() const { return alignment_; }
  void SetAlignment(TextAnchor anchor);
  HorizontalWrapMode HorizontalOverflow() const { return horizontalOverflow_; }
  void SetHorizontalOverflow(HorizontalWrapMode mode);
  bool SupportRichText() const { return supportRichText_; }
  void SetSupportRichText(bool rich);
  FontStyle GetFontStyle() const { return fontStyle_; }
  void SetFontStyle(FontStyle style);
  Font* GetFont() const { return font_.Get(); }
  void SetFont(Font* font);

  // The layout of the current text in the current rectangle (laid out again when stale).
  const TextLayout& CachedLayout();
  float PreferredWidth() { return CachedLayout().preferredWidth; }
  float PreferredHeight() { return CachedLayout().preferredHeight; }

  void OnRectDimensionsChanged() override;
  void VisitFields(FieldVisitor& v) override;

 protected:
  void Populate(VertexBuffer& buffer) override;

 private:
  void Invalidate();
  void LayOut();

  std::string text_;
  int fontSize_ = 14;
  float lineSpacing_ = 1.0f;
  TextAnchor alignment_ = TextAnchor::UPPER_LEFT;
  HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::WRAP;
  bool supportRichText_ = true;
  FontStyle fontStyle_ = FontStyle::NORMAL;
  Ref<Font> font_;

  bool layoutValid_ = false;
  TextLayout layout_;
  RichText rich_;
};

}  // namespace engine::ui
