#pragma once
// The immediate-mode GUI's fonts in Dear ImGui's atlas: DejaVu Sans and DejaVu Sans Bold at
// 16 pixels, each with WenQuanYi Micro Hei merged in for Chinese text (the distance label's
// "米", the planner's diagnostics in the log window); the bold one thickens the merged glyphs,
// which have no bold face of their own. Both hold Latin, general punctuation, arrows and stars,
// CJK punctuation, full-width forms and the 2,500 common simplified Chinese characters, which
// ImGui cannot add later. Rasterised with FreeType. Fonts that are not installed are left out.
#include <imgui.h>

namespace engine {

class GuiFonts {
 public:
  static constexpr float kSize = 16.0f;

  // Adds both fonts to `atlas` (regular first, so it is ImGui's default); call before the atlas
  // is built. The glyph ranges live in this object, which must outlive the build.
  void AddTo(ImFontAtlas& atlas);

  // Null when the font was not installed.
  ImFont* Regular() const { return regular_; }
  ImFont* Bold() const { return bold_; }

 private:
  ImFont* AddFace(ImFontAtlas& atlas, const char* file, bool thickenMerged);

  ImVector<ImWchar> ranges_;
  ImFont* regular_ = nullptr;
  ImFont* bold_ = nullptr;
};

}  // namespace engine
